-- The player's progress through the story. It ships empty and is seeded at the first start.

create table savedgame (id integer primary key);

create table currentsavedgame (id integer primary key, savedgame_id integer);

create table savedseason (
  id integer primary key,
  locked text,
  complete text,
  season_id integer,
  savedgame_id integer
);

create table savedentry (
  id integer primary key,
  seen text,
  option_order integer,
  entry_id integer,
  next_saved_entry_id integer,
  savedseason_id integer
);

create table savedoption (
  id integer primary key,
  option_order integer,
  option_id integer,
  savedentry_id integer,
  savedoption_id integer
);

create table savedflag (id integer primary key, flag_id integer unique, value text);

create index savedentry_by_season on savedentry (savedseason_id);
create index savedoption_by_entry on savedoption (savedentry_id);
