-- The demo ER shows "Update ER Patient's Record", the ER patient index.
INSERT INTO tbNurseSetup (Field, value, status) VALUES ('ShowUpdateERRecord', '1', '1');
