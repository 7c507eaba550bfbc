-- The report list: every report part of every 様式, survey group, base-map
-- sub-item and edition, with its name (the sheet of the group's template
-- workbook and part of the report file name) and its place in each group's
-- list. The report library only reads it; its rows ship with the database.
CREATE TABLE "T_帳票一覧" (
    "様式" SMALLINT NOT NULL,
    "帳票ID" INTEGER NOT NULL,
    "分類" INTEGER NOT NULL DEFAULT 1,
    "帳票名" TEXT(31) NOT NULL COLLATE NOCASE,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "環境基図" YESNO NOT NULL DEFAULT 0,
    "河川" YESNO NOT NULL DEFAULT 0,
    "ダム湖" YESNO NOT NULL DEFAULT 0,
    "魚類整列" INTEGER,
    "底生整列" INTEGER,
    "植物整列" INTEGER,
    "鳥類整列" INTEGER,
    "両爬哺整列" INTEGER,
    "昆虫整列" INTEGER,
    "プランクトン整列" INTEGER,
    "環境基図整列" INTEGER,
    PRIMARY KEY ("様式", "帳票ID", "分類", "帳票名")
);
