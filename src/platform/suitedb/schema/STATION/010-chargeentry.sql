-- The company mark-up (per cent) the ER charges of company admissions (admission type "9") carry at some sites.
CREATE TABLE tbCoMarkUp (
    Markup NUMERIC(8, 2)
);
