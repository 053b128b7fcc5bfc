-- The same people for the persistent avatar, which saves elements rather than equipment.

CREATE TABLE slotsave (id INTEGER PRIMARY KEY, element_id INTEGER);
CREATE TABLE slotelementsave (id INTEGER PRIMARY KEY, element_id INTEGER, slotsave_id INTEGER);

INSERT INTO slotsave SELECT id, id FROM person;
INSERT INTO slotelementsave (element_id, slotsave_id)
  SELECT piece.id, person
  FROM starting
  JOIN variant ON variant.slot = starting.slot AND variant.name = starting.variant
  JOIN piece ON piece.variant = variant.id
  ORDER BY piece.id;
