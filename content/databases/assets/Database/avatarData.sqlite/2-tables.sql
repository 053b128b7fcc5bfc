-- The element trees. Every element shares its id with the row that describes it.

CREATE TABLE element (id INTEGER PRIMARY KEY, type_name TEXT, type_id INTEGER, slot TEXT);
CREATE TABLE childelement (id INTEGER PRIMARY KEY, element_id INTEGER, child_id INTEGER);
CREATE TABLE avatarcolor (id INTEGER PRIMARY KEY, name TEXT, red INTEGER, green INTEGER, blue INTEGER, alpha INTEGER);
CREATE TABLE avatargroup (id INTEGER PRIMARY KEY, name TEXT, slots TEXT);
CREATE TABLE avatarimage (id INTEGER PRIMARY KEY, name TEXT, image_sheet TEXT, sheet_info TEXT);
CREATE TABLE avatarskeleton (id INTEGER PRIMARY KEY, name TEXT, base_config TEXT, default_groups TEXT);
CREATE INDEX childelement_by_parent ON childelement (element_id);

-- A person is a skeleton. Faces have a state of their own, so that changing one leaves the body's loop running.
INSERT INTO avatarskeleton
  SELECT id, name,
         json_object(
           'json', 'assets/Character/' || name || '.json',
           'baseImageSheetFolder', 'assets/Character/',
           'baseSheetInfoPath', 'assets.Character.',
           'animationStates', json(iif(name = 'lily',
             '{"body": {"animations": ["idle", "idle_avatarbuilder", "idle_spell", "spell_cast"]},
               "face": {"animations": ["face_normal", "face_happy", "face_atyou", "face_serious",
                                       "face_angry", "face_shock", "face_tired"]},
               "zIndex": ["face", "body"]}',
             '{"body": {"animations": ["idle"]},
               "face": {"animations": ["face_fine", "face_serious"]},
               "zIndex": ["face", "body"]}')),
           'mixes', json(iif(name = 'lily', '{"idle": {"idle_spell": 0.5}, "idle_spell": {"spell_cast": 0.2}}', '{}'))),
         iif(name = 'lily', (SELECT json_group_array(DISTINCT slot) FROM layer WHERE sheet IS NOT NULL), '[]')
  FROM person;
INSERT INTO element SELECT id, 'Skeleton', id, NULL FROM person;

-- A piece is a bare colour, or a group of a dyed image (with its colour) under a plain one.
CREATE TEMP VIEW part (id, parent, type, slot, name, sheet, red, green, blue) AS
            SELECT id,     NULL,   'Color', slot,    shade, NULL,  red,  green, blue FROM piece WHERE sheet IS NULL
  UNION ALL SELECT id,     NULL,   'Group', slot,    slot,  NULL,  NULL, NULL,  NULL FROM piece WHERE sheet IS NOT NULL
  UNION ALL SELECT id + 1, id,     'Image', 'dyed',  dyed,  sheet, NULL, NULL,  NULL FROM piece WHERE dyed IS NOT NULL
  UNION ALL SELECT id + 2, id + 1, 'Color', NULL,    shade, NULL,  red,  green, blue FROM piece WHERE dyed IS NOT NULL
  UNION ALL SELECT id + 3, id,     'Image', 'plain', plain, sheet, NULL, NULL,  NULL FROM piece WHERE plain IS NOT NULL;

INSERT INTO element SELECT id, type, id, slot FROM part;
INSERT INTO childelement SELECT id, parent, id FROM part WHERE parent IS NOT NULL;
INSERT INTO avatarcolor SELECT id, name, red, green, blue, 255 FROM part WHERE type = 'Color';
INSERT INTO avatargroup SELECT id, name, '["dyed","plain"]' FROM part WHERE type = 'Group';
INSERT INTO avatarimage
  SELECT id, name, 'assets/Character/' || sheet || '-sheet.png', 'assets.Character.' || sheet || '-sheet'
  FROM part WHERE type = 'Image';
