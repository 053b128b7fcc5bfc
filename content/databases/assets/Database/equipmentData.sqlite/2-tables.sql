-- Every equipment, and the avatar elements that it inserts.

CREATE TABLE equipment (id INTEGER PRIMARY KEY, name TEXT, slot TEXT);
CREATE TABLE equipmentelement (id INTEGER PRIMARY KEY, element_id INTEGER, equipment_id INTEGER);
CREATE INDEX equipmentelement_by_equipment ON equipmentelement (equipment_id);

INSERT INTO equipment SELECT id, name, slot FROM variant;
INSERT INTO equipmentelement SELECT id, id, variant FROM piece;
