-- The wardrobe's cells, and the equipment in each.

CREATE TABLE shopequipmentgroup (
  id INTEGER PRIMARY KEY, name TEXT, icon TEXT, "set" TEXT, "order" INTEGER, category TEXT, product TEXT);
CREATE TABLE shopequipment (
  id INTEGER PRIMARY KEY, equipment_id INTEGER NOT NULL, color TEXT, shopequipmentgroup_id INTEGER);

-- Only sets are sold, so a set's garment in its own category is a set of one. Buying either unlocks both.
INSERT INTO shopequipmentgroup
  SELECT id, name, icon, iif(lock <> 'story', 'true', 'false'), id, slot, nullif(lock, 'story')
  FROM garment WHERE slot NOT GLOB '*_skin';

-- Swatches come first, because a worn colour is read from the first row that names its equipment.
INSERT INTO shopequipment (equipment_id, color, shopequipmentgroup_id)
  SELECT id, iif(shade IS NULL, NULL, json_array(red, green, blue, 255)), garment
  FROM variant WHERE garment IN (SELECT id FROM shopequipmentgroup) ORDER BY id;

-- The outer join makes a misspelt variant fail the build.
INSERT INTO shopequipment (equipment_id, shopequipmentgroup_id)
  SELECT variant.id, outfit.garment
  FROM outfit LEFT JOIN variant ON variant.slot = outfit.slot AND variant.name = outfit.variant
  ORDER BY outfit.rowid;
