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

# Character save slots. The taller stand lower, so that the header hides no face once the picture has slid up.
# Lily in a hat stands back from her place, so that the tallest hat stays whole below the header.
cast 1 Lily y=86
cast 2 Cordelia y=108
cast 3 Dravus y=112
cast 4 Erik y=97
cast 5 Jess y=86
cast 6 Kwan y=88
cast 7 Rose y=101
cast 8 Rufus y=98
cast 9 Vera y=98

# Where a character can stand in the picture.
place left x=-80 xScale=0.8 yScale=0.8
place right x=82 xScale=0.8 yScale=0.8

sprite cat frames=6 time=1500
sprite butterfly frames=6 time=600
sprite lantern frames=6 time=900
