# What the days refer to by name. Saves hold these numbers, so never change or reuse one.

flag 1 spied        # day 1: confessed, hid
flag 2 cup          # day 2: ring, watched
flag 3 jess         # day 3: told, lied
flag 4 letter       # day 4: opened, delivered
flag 5 kwan         # day 6: mist, soup
flag 6 rufus        # day 9: returned, banished
flag 7 keepsake     # day 11: song, faces
flag 8 dravus       # day 13: promised, refused
flag 9 gran         # day 14: forgiven, unforgiven
flag 10 mum         # day 16: told, spared
flag 11 ending      # day 19: sealed, broken, together, alone
counter 12 trust    # how often Lily let somebody in; decides who comes on day 19

# Character save slots.
cast 1 Lily
cast 2 Cordelia
cast 3 Dravus
cast 4 Erik
cast 5 Jess
cast 6 Kwan
cast 7 Rose
cast 8 Rufus
cast 9 Vera

# Where a character can stand in the picture.
place left x=-85 y=72 xScale=0.8 yScale=0.8
place right x=85 y=72 xScale=0.8 yScale=0.8

sprite cat frames=6 time=1500
sprite butterfly frames=6 time=600
sprite lantern frames=6 time=900
