-- The hospital's standard operating procedures, which the chart's viewer lists and shows.
CREATE TABLE tbSOP (
    SOPCode VARCHAR(20) NOT NULL PRIMARY KEY,
    QPNumber VARCHAR(30),
    SOPTitle VARCHAR(200) NOT NULL,
    SOPDescription TEXT,
    Department VARCHAR(50)
);
CREATE INDEX ix_tbSOP_SOPTitle ON tbSOP (SOPTitle);
