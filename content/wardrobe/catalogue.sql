-- Everybody in the story and everything that Lily can wear; see docs/wardrobe.md.
-- The wardrobe's databases each run this script first and derive their rows from its temporary tables.
-- Saved games hold the numbers given here: add new ones, and never change or reuse one.

-- `id` is the save slot, `name` the skeleton file.
CREATE TEMP TABLE person (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);
INSERT INTO person VALUES
  (1, 'lily'),
  (2, 'cordelia'),
  (3, 'dravus'),
  (4, 'erik'),
  (5, 'jess'),
  (6, 'kwan'),
  (7, 'rose'),
  (8, 'rufus'),
  (9, 'vera');

-- A colour strip holds ten swatches. A colour carries over between garments whose shades are equal.
CREATE TEMP TABLE shade (
  palette TEXT, number INTEGER CHECK (number BETWEEN 0 AND 9), name TEXT NOT NULL,
  red INTEGER NOT NULL, green INTEGER NOT NULL, blue INTEGER NOT NULL,
  PRIMARY KEY (palette, number));
INSERT INTO shade VALUES
  ('skin', 0, 'porcelain', 255, 230, 214),
  ('skin', 1, 'peach', 253, 213, 184),
  ('skin', 2, 'honey', 240, 191, 148),
  ('skin', 3, 'olive', 220, 174, 128),
  ('skin', 4, 'amber', 201, 143, 98),
  ('skin', 5, 'chestnut', 169, 112, 74),
  ('skin', 6, 'cocoa', 138, 87, 58),
  ('skin', 7, 'umber', 112, 69, 47),

  ('moonlit', 0, 'moonlit', 205, 184, 242),

  ('eyes', 0, 'green', 95, 208, 138),
  ('eyes', 1, 'hazel', 208, 160, 64),
  ('eyes', 2, 'brown', 168, 98, 46),
  ('eyes', 3, 'blue', 90, 168, 245),
  ('eyes', 4, 'grey', 176, 188, 204),
  ('eyes', 5, 'teal', 72, 220, 208),
  ('eyes', 6, 'violet', 180, 124, 245),
  ('eyes', 7, 'amber', 255, 176, 48),
  ('eyes', 8, 'rose', 245, 110, 154),

  ('hair', 0, 'auburn', 194, 88, 58),
  ('hair', 1, 'chestnut', 164, 96, 60),
  ('hair', 2, 'raven', 74, 60, 92),
  ('hair', 3, 'honey', 240, 189, 98),
  ('hair', 4, 'flaxen', 251, 231, 180),
  ('hair', 5, 'copper', 238, 132, 60),
  ('hair', 6, 'rose', 245, 144, 172),
  ('hair', 7, 'violet', 154, 110, 224),
  ('hair', 8, 'lagoon', 76, 184, 188),
  ('hair', 9, 'silver', 226, 226, 244),

  ('cloth', 0, 'plum', 168, 80, 143),
  ('cloth', 1, 'rose', 232, 100, 138),
  ('cloth', 2, 'coral', 245, 138, 106),
  ('cloth', 3, 'honey', 245, 197, 90),
  ('cloth', 4, 'leaf', 98, 179, 110),
  ('cloth', 5, 'lagoon', 72, 188, 192),
  ('cloth', 6, 'sky', 116, 164, 240),
  ('cloth', 7, 'violet', 140, 106, 216),
  ('cloth', 8, 'cream', 255, 242, 220),
  ('cloth', 9, 'soot', 78, 66, 104),

  ('leather', 0, 'chestnut', 168, 106, 68),
  ('leather', 1, 'soot', 78, 66, 104),
  ('leather', 2, 'plum', 168, 80, 143),
  ('leather', 3, 'rose', 232, 100, 138),
  ('leather', 4, 'honey', 245, 197, 90),
  ('leather', 5, 'leaf', 98, 179, 110),
  ('leather', 6, 'lagoon', 72, 188, 192),
  ('leather', 7, 'sky', 116, 164, 240),
  ('leather', 8, 'violet', 140, 106, 216),
  ('leather', 9, 'cream', 255, 242, 220);

-- One cell of the wardrobe, in the order shown. `slot` is its category and the equipment slot that it fills.
-- `lock` is NULL (free), 'story' (a trigger unlocks it) or the product that buys it.
-- The relatives' skins at the end have no cell: they follow Lily's skin of the same name.
CREATE TEMP TABLE garment (
  id INTEGER PRIMARY KEY, slot TEXT NOT NULL, name TEXT NOT NULL, icon TEXT, palette TEXT, lock TEXT,
  UNIQUE (slot, name));
INSERT INTO garment VALUES
  (10, 'skin', 'skin', 'icon_skin', 'skin', NULL),
  (11, 'skin', 'set_wicked', 'icon_skin_set_wicked', 'moonlit', 'kProductAvatarSetWicked'),

  (20, 'eyes', 'eyes', 'icon_eyes', 'eyes', NULL),

  (30, 'nose', 'nose01', 'icon_nose01', NULL, NULL),
  (31, 'nose', 'nose02', 'icon_nose02', NULL, NULL),
  (32, 'nose', 'nose03', 'icon_nose03', NULL, NULL),
  (33, 'nose', 'nose04', 'icon_nose04', NULL, NULL),
  (34, 'nose', 'nose05', 'icon_nose05', NULL, NULL),

  (100, 'hair', 'hair01', 'icon_hair01', 'hair', NULL),
  (101, 'hair', 'hair02', 'icon_hair02', 'hair', NULL),
  (102, 'hair', 'hair03', 'icon_hair03', 'hair', NULL),
  (103, 'hair', 'hair04', 'icon_hair04', 'hair', NULL),
  (104, 'hair', 'hair05', 'icon_hair05', 'hair', 'story'),
  (105, 'hair', 'hair06', 'icon_hair06', 'hair', 'story'),
  (106, 'hair', 'hair07', 'icon_hair07', 'hair', NULL),
  (107, 'hair', 'hair08', 'icon_hair08', 'hair', NULL),
  (150, 'hair', 'set_star', 'icon_hair_set_star', NULL, 'kProductAvatarSetStar'),

  (200, 'hat', 'none', NULL, NULL, NULL),
  (201, 'hat', 'ribbon', 'icon_hat_ribbon', 'cloth', NULL),
  (202, 'hat', 'witchcute', 'icon_hat_witchcute', 'cloth', NULL),
  (203, 'hat', 'flower', 'icon_hat_flower', 'cloth', 'story'),
  (204, 'hat', 'witchnature', 'icon_hat_witchnature', 'cloth', 'story'),
  (205, 'hat', 'witchrag', 'icon_hat_witchrag', 'cloth', 'story'),
  (250, 'hat', 'set_merlin', 'icon_hat_set_merlin', NULL, 'kProductAvatarSetMerlin'),
  (251, 'hat', 'set_star', 'icon_hat_set_star', NULL, 'kProductAvatarSetStar'),
  (252, 'hat', 'set_wicked', 'icon_hat_set_wicked', NULL, 'kProductAvatarSetWicked'),

  (300, 'neck', 'none', NULL, NULL, NULL),
  (301, 'neck', 'charmleaf', 'icon_neck_charmleaf', NULL, 'story'),
  (302, 'neck', 'charmstone', 'icon_neck_charmstone', NULL, 'story'),
  (303, 'neck', 'charmwood', 'icon_neck_charmwood', NULL, 'story'),
  (304, 'neck', 'scarf', 'icon_neck_scarf', 'cloth', 'story'),

  (400, 'top', 'spring', 'icon_upper_spring', 'cloth', NULL),
  (401, 'top', 'summer', 'icon_upper_summer', 'cloth', NULL),
  (402, 'top', 'autumn', 'icon_upper_autumn', 'cloth', 'story'),
  (403, 'top', 'winter', 'icon_upper_winter', 'cloth', 'story'),
  (404, 'top', 'dresshood', 'icon_upper_dresshood', 'cloth', 'story'),
  (405, 'top', 'dressnightie', 'icon_upper_dressnightie', 'cloth', 'story'),
  (406, 'top', 'dresspolka', 'icon_upper_dresspolka', 'cloth', 'story'),
  (450, 'top', 'set_harry', 'icon_upper_set_harry', NULL, 'kProductAvatarSetHarry'),
  (451, 'top', 'set_merlin', 'icon_upper_set_merlin', NULL, 'kProductAvatarSetMerlin'),
  (452, 'top', 'set_star', 'icon_upper_set_star', NULL, 'kProductAvatarSetStar'),
  (453, 'top', 'set_wicked', 'icon_upper_set_wicked', NULL, 'kProductAvatarSetWicked'),

  (500, 'bottom', 'skirt', 'icon_bottom_skirt', 'cloth', NULL),
  (501, 'bottom', 'pants', 'icon_bottom_pants', 'cloth', NULL),
  (502, 'bottom', 'shorts', 'icon_bottom_shorts', 'cloth', NULL),
  (503, 'bottom', 'capri', 'icon_bottom_capri', 'cloth', 'story'),
  (550, 'bottom', 'set_harry', 'icon_bottom_set_harry', NULL, 'kProductAvatarSetHarry'),
  (551, 'bottom', 'set_merlin', 'icon_bottom_set_merlin', NULL, 'kProductAvatarSetMerlin'),

  (600, 'socks', 'none', NULL, NULL, NULL),
  (601, 'socks', 'short', 'icon_socks_short', 'cloth', NULL),
  (602, 'socks', 'long', 'icon_socks_long', 'cloth', NULL),
  (603, 'socks', 'stripes', 'icon_socks_stripes', 'cloth', 'story'),
  (604, 'socks', 'diamonds', 'icon_socks_diamonds', 'cloth', 'story'),
  (650, 'socks', 'set_harry', 'icon_socks_set_harry', NULL, 'kProductAvatarSetHarry'),
  (651, 'socks', 'set_star', 'icon_socks_set_star', NULL, 'kProductAvatarSetStar'),
  (652, 'socks', 'set_wicked', 'icon_socks_set_wicked', NULL, 'kProductAvatarSetWicked'),

  (700, 'shoes', 'none', NULL, NULL, NULL),
  (701, 'shoes', 'flat', 'icon_shoes_flat', 'leather', NULL),
  (702, 'shoes', 'boots', 'icon_shoes_boots', 'leather', NULL),
  (703, 'shoes', 'sneakers', 'icon_shoes_sneakers', 'leather', NULL),
  (704, 'shoes', 'heels', 'icon_shoes_heels', 'leather', 'story'),
  (705, 'shoes', 'highboots', 'icon_shoes_highboots', 'leather', 'story'),
  (706, 'shoes', 'sandals', 'icon_shoes_sandals', 'leather', 'story'),
  (750, 'shoes', 'set_harry', 'icon_shoes_harry', NULL, 'kProductAvatarSetHarry'),
  (751, 'shoes', 'set_merlin', 'icon_shoes_merlin', NULL, 'kProductAvatarSetMerlin'),

  (800, 'special', 'set_harry', 'icon_set_harry', NULL, 'kProductAvatarSetHarry'),
  (801, 'special', 'set_merlin', 'icon_set_merlin', NULL, 'kProductAvatarSetMerlin'),
  (802, 'special', 'set_star', 'icon_set_star', NULL, 'kProductAvatarSetStar'),
  (803, 'special', 'set_wicked', 'icon_set_wicked', NULL, 'kProductAvatarSetWicked'),

  (900, 'cordelia_skin', 'skin', NULL, 'skin', NULL),
  (901, 'cordelia_skin', 'set_wicked', NULL, 'moonlit', NULL),
  (910, 'rose_skin', 'skin', NULL, 'skin', NULL),
  (911, 'rose_skin', 'set_wicked', NULL, 'moonlit', NULL),
  (920, 'vera_skin', 'skin', NULL, 'skin', NULL),
  (921, 'vera_skin', 'set_wicked', NULL, 'moonlit', NULL);

-- What a garment puts in a slot of the skeleton: a frame that takes its colour, and one drawn over that as it is.
-- A layer without a sheet tints the picture that the slot already shows.
CREATE TEMP TABLE layer (
  garment INTEGER, slot TEXT, sheet TEXT, dyed TEXT, plain TEXT,
  PRIMARY KEY (garment, slot));
INSERT INTO layer VALUES
  (10, 'head', NULL, NULL, NULL),
  (10, 'blink_head', NULL, NULL, NULL),
  (10, 'torso', NULL, NULL, NULL),
  (10, 'legs', NULL, NULL, NULL),
  (10, 'arm_left', NULL, NULL, NULL),
  (10, 'arm_right', NULL, NULL, NULL),
  (10, 'hand_left', NULL, NULL, NULL),
  (10, 'hand_right', NULL, NULL, NULL),
  (11, 'head', NULL, NULL, NULL),
  (11, 'blink_head', NULL, NULL, NULL),
  (11, 'torso', NULL, NULL, NULL),
  (11, 'legs', NULL, NULL, NULL),
  (11, 'arm_left', NULL, NULL, NULL),
  (11, 'arm_right', NULL, NULL, NULL),
  (11, 'hand_left', NULL, NULL, NULL),
  (11, 'hand_right', NULL, NULL, NULL),

  (20, 'eyes', NULL, NULL, NULL),

  (30, 'nose', 'Nose', NULL, 'nose01'),
  (31, 'nose', 'Nose', NULL, 'nose02'),
  (32, 'nose', 'Nose', NULL, 'nose03'),
  (33, 'nose', 'Nose', NULL, 'nose04'),
  (34, 'nose', 'Nose', NULL, 'nose05'),

  (100, 'hair_back', 'Hair', 'hair01_back_tint', 'hair01_back_top'),
  (100, 'hair_front', 'Hair', 'hair01_front_tint', 'hair01_front_top'),
  (101, 'hair_back', 'Hair', 'hair02_back_tint', 'hair02_back_top'),
  (101, 'hair_front', 'Hair', 'hair02_front_tint', 'hair02_front_top'),
  (102, 'hair_back', 'Hair', 'hair03_back_tint', 'hair03_back_top'),
  (102, 'hair_front', 'Hair', 'hair03_front_tint', 'hair03_front_top'),
  (103, 'hair_back', 'Hair', 'hair04_back_tint', 'hair04_back_top'),
  (103, 'hair_front', 'Hair', 'hair04_front_tint', 'hair04_front_top'),
  (104, 'hair_back', 'Hair', 'hair05_back_tint', 'hair05_back_top'),
  (104, 'hair_front', 'Hair', 'hair05_front_tint', 'hair05_front_top'),
  (105, 'hair_back', 'Hair', 'hair06_back_tint', 'hair06_back_top'),
  (105, 'hair_front', 'Hair', 'hair06_front_tint', 'hair06_front_top'),
  (106, 'hair_back', 'Hair', 'hair07_back_tint', 'hair07_back_top'),
  (106, 'hair_front', 'Hair', 'hair07_front_tint', 'hair07_front_top'),
  (107, 'hair_back', 'Hair', 'hair08_back_tint', 'hair08_back_top'),
  (107, 'hair_front', 'Hair', 'hair08_front_tint', 'hair08_front_top'),
  (150, 'hair_back', 'Hair', NULL, 'hair_set_star_back'),
  (150, 'hair_front', 'Hair', NULL, 'hair_set_star_top'),

  (201, 'hat', 'Hat', 'hat_ribbon_tint', 'hat_ribbon_top'),
  (202, 'hat', 'Hat', 'hat_witchcute_tint', 'hat_witchcute_top'),
  (203, 'hat', 'Hat', 'hat_flower_tint', 'hat_flower_top'),
  (204, 'hat', 'Hat', 'hat_witchnature_tint', 'hat_witchnature_top'),
  (205, 'hat', 'Hat', 'hat_witchrag_tint', 'hat_witchrag_top'),
  (250, 'hat', 'Hat', NULL, 'hat_set_merlin'),
  (251, 'hat', 'Hat', NULL, 'hat_set_star'),
  (252, 'hat', 'Hat', NULL, 'hat_set_wicked'),

  (301, 'neck', 'Neck', NULL, 'neck_charmleaf'),
  (302, 'neck', 'Neck', NULL, 'neck_charmstone'),
  (303, 'neck', 'Neck', NULL, 'neck_charmwood'),
  (304, 'neck', 'Neck', 'neck_scarf_tint', 'neck_scarf_top'),

  (400, 'top', 'Upper', 'upper_spring_torso_tint', 'upper_spring_torso_top'),
  (400, 'sleeve_left', 'Upper', 'upper_spring_arm_tint', NULL),
  (400, 'sleeve_right', 'Upper', 'upper_spring_arm_tint', NULL),
  (401, 'top', 'Upper', 'upper_summer_torso_tint', 'upper_summer_torso_top'),
  (402, 'top', 'Upper', 'upper_autumn_torso_tint', 'upper_autumn_torso_top'),
  (402, 'sleeve_left', 'Upper', 'upper_autumn_arm_tint', NULL),
  (402, 'sleeve_right', 'Upper', 'upper_autumn_arm_tint', NULL),
  (403, 'top', 'Upper', 'upper_winter_torso_tint', 'upper_winter_torso_top'),
  (403, 'sleeve_left', 'Upper', 'upper_winter_arm_tint', NULL),
  (403, 'sleeve_right', 'Upper', 'upper_winter_arm_tint', NULL),
  (404, 'top', 'Upper', 'upper_dresshoodie_torso_tint', 'upper_dresshoodie_torso_top'),
  (405, 'top', 'Upper', 'upper_dressnightie_torso_tint', 'upper_dressnightie_torso_top'),
  (405, 'sleeve_left', 'Upper', 'upper_dressnightie_arm_tint', NULL),
  (405, 'sleeve_right', 'Upper', 'upper_dressnightie_arm_tint', NULL),
  (406, 'top', 'Upper', 'upper_dresspolka_torso_tint', 'upper_dresspolka_torso_top'),
  (406, 'sleeve_left', 'Upper', 'upper_dresspolka_arm_tint', NULL),
  (406, 'sleeve_right', 'Upper', 'upper_dresspolka_arm_tint', NULL),
  (450, 'top', 'Upper', NULL, 'upper_set_harry_torso'),
  (450, 'sleeve_left', 'Upper', NULL, 'upper_set_harry_arm'),
  (450, 'sleeve_right', 'Upper', NULL, 'upper_set_harry_arm'),
  (451, 'top', 'Upper', NULL, 'upper_set_merlin_torso'),
  (451, 'sleeve_left', 'Upper', NULL, 'upper_set_merlin_arm'),
  (451, 'sleeve_right', 'Upper', NULL, 'upper_set_merlin_arm'),
  (452, 'top', 'Upper', NULL, 'upper_set_star_torso'),
  (452, 'sleeve_left', 'Upper', NULL, 'upper_set_star_arm'),
  (452, 'sleeve_right', 'Upper', NULL, 'upper_set_star_arm'),
  (453, 'top', 'Upper', NULL, 'upper_set_wicked_torso'),
  (453, 'sleeve_left', 'Upper', NULL, 'upper_set_wicked_arm'),
  (453, 'sleeve_right', 'Upper', NULL, 'upper_set_wicked_arm'),

  (500, 'bottom', 'Bottom', 'bottom_skirt_tint', 'bottom_skirt_top'),
  (501, 'bottom', 'Bottom', 'bottom_pants_tint', 'bottom_pants_top'),
  (502, 'bottom', 'Bottom', 'bottom_shorts_tint', 'bottom_shots_top'),
  (503, 'bottom', 'Bottom', 'bottom_capri_tint', 'bottom_capri_top'),
  (550, 'bottom', 'Bottom', NULL, 'bottom_set_harry'),
  (551, 'bottom', 'Bottom', NULL, 'bottom_set_merlin'),

  (601, 'socks', 'Socks', 'socks_short_tint', 'socks_short_top'),
  (602, 'socks', 'Socks', 'socks_long_tint', 'socks_long_top'),
  (603, 'socks', 'Socks', 'socks_stripes_tint', 'socks_stripes_top'),
  (604, 'socks', 'Socks', 'socks_diamonds_tint', 'socks_diamonds_top'),
  (650, 'socks', 'Socks', NULL, 'socks_set_harry'),
  (651, 'socks', 'Socks', NULL, 'socks_set_star'),
  (652, 'socks', 'Socks', NULL, 'socks_set_wicked'),

  (701, 'shoes', 'Shoes', 'shoes_flat_tint', 'shoes_flat_top'),
  (702, 'shoes', 'Shoes', 'shoes_boots_tint', 'shoes_boots_top'),
  (703, 'shoes', 'Shoes', 'shoes_sneakers_tint', 'shoes_sneakers_top'),
  (704, 'shoes', 'Shoes', 'shoes_heels_tint', 'shoes_heels_top'),
  (705, 'shoes', 'Shoes', 'shoes_highboots_tint', 'shoes_highboots_top'),
  (706, 'shoes', 'Shoes', 'shoes_sandals_tint', 'shoes_sandals_top'),
  (750, 'shoes', 'Shoes', NULL, 'shoes_set_harry'),
  (751, 'shoes', 'Shoes', NULL, 'shoes_set_merlin'),

  (900, 'skin', NULL, NULL, NULL),
  (901, 'skin', NULL, NULL, NULL),
  (910, 'skin', NULL, NULL, NULL),
  (911, 'skin', NULL, NULL, NULL),
  (920, 'skin', NULL, NULL, NULL),
  (921, 'skin', NULL, NULL, NULL);

-- The variants that each garment of the category 'special' puts on together.
CREATE TEMP TABLE outfit (garment INTEGER, slot TEXT, variant TEXT, PRIMARY KEY (garment, slot));
INSERT INTO outfit VALUES
  (800, 'top', 'set_harry'),
  (800, 'bottom', 'set_harry'),
  (800, 'socks', 'set_harry'),
  (800, 'shoes', 'set_harry'),

  (801, 'hat', 'set_merlin'),
  (801, 'top', 'set_merlin'),
  (801, 'bottom', 'set_merlin'),
  (801, 'shoes', 'set_merlin'),

  (802, 'hat', 'set_star'),
  (802, 'hair', 'set_star'),
  (802, 'top', 'set_star'),
  (802, 'bottom', 'shorts_violet'),
  (802, 'socks', 'set_star'),
  (802, 'shoes', 'none'),

  (803, 'skin', 'set_wicked_moonlit'),
  (803, 'hat', 'set_wicked'),
  (803, 'top', 'set_wicked'),
  (803, 'bottom', 'shorts_soot'),
  (803, 'socks', 'set_wicked'),
  (803, 'shoes', 'boots_soot');

-- What people wear in a new game. Lily needs a row for every slot, or a set that she tries on would stay on.
CREATE TEMP TABLE starting (person INTEGER, slot TEXT, variant TEXT, PRIMARY KEY (person, slot));
INSERT INTO starting VALUES
  (1, 'skin', 'skin_peach'),
  (1, 'eyes', 'eyes_green'),
  (1, 'nose', 'nose01'),
  (1, 'hair', 'hair01_chestnut'),
  (1, 'hat', 'none'),
  (1, 'neck', 'none'),
  (1, 'top', 'spring_cream'),
  (1, 'bottom', 'skirt_plum'),
  (1, 'socks', 'long_violet'),
  (1, 'shoes', 'boots_chestnut'),

  (2, 'cordelia_skin', 'skin_peach'),
  (7, 'rose_skin', 'skin_peach'),
  (9, 'vera_skin', 'skin_peach');

-- A garment in one of its shades is one equipment.
CREATE TEMP VIEW variant AS
  SELECT garment.id * 10 + coalesce(shade.number, 0) AS id, garment.id AS garment, slot,
         garment.name || coalesce('_' || shade.name, '') AS name, shade.name AS shade, red, green, blue
  FROM garment LEFT JOIN shade USING (palette)
  WHERE slot <> 'special';

-- A layer of a variant is one avatar element. The three ids after its own are kept for its parts.
CREATE TEMP VIEW piece AS
  SELECT variant.id * 100 + (row_number() OVER (PARTITION BY variant.id ORDER BY layer.slot) - 1) * 4 AS id,
         variant.id AS variant, layer.slot, sheet, dyed, plain, shade, red, green, blue
  FROM variant JOIN layer USING (garment);
