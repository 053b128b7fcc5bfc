-- A new game's locks. The game adds a row for every other group, and locks those that have a product.

CREATE TABLE shopequipmentgroupsave (id INTEGER PRIMARY KEY, unlocked TEXT, is_new TEXT, shopequipmentgroup_id INTEGER);

INSERT INTO shopequipmentgroupsave (unlocked, is_new, shopequipmentgroup_id)
  SELECT 'false', 'true', id FROM garment WHERE lock = 'story' ORDER BY id;
