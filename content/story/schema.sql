-- The shipped story. Its rows are compiled from the .story files beside this one.

create table season (id integer primary key, product text);

create table flag (id integer primary key, incrementable text);

create table entry (
  id integer primary key,
  day integer,
  background text,
  image text,
  sound text,
  entrygroup integer not null,
  flag_id integer,
  flag_operator text,
  flag_value text,
  season_id integer
);

create table option (
  id integer primary key,
  "order" integer,
  entry_id integer,
  entrygroup integer,
  option_id integer,
  next_entrygroup integer,
  spell text,
  flag_id integer,
  flag_operator text,
  flag_value text,
  sets_flag_id integer,
  sets_flag_value text
);

create table i18n (id text primary key, en text, pt text);

-- So that no lookup grows with the length of the story.
create index entry_by_group on entry (entrygroup);
create index option_by_entry on option (entry_id);
create index option_by_group on option (entrygroup);
create index option_by_parent on option (option_id);
