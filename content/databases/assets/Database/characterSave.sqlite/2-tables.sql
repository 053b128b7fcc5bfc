-- A new game's people and what they wear.

CREATE TABLE slotsave (id INTEGER PRIMARY KEY, element_id INTEGER);
CREATE TABLE slotequipmentsave (id INTEGER PRIMARY KEY, equipment_id INTEGER NOT NULL, slotsave_id INTEGER);

INSERT INTO slotsave SELECT id, id FROM person;

-- The outer join makes a misspelt variant fail the build.
INSERT INTO slotequipmentsave (equipment_id, slotsave_id)
  SELECT variant.id, person
  FROM starting LEFT JOIN variant ON variant.slot = starting.slot AND variant.name = starting.variant
  ORDER BY starting.rowid;
