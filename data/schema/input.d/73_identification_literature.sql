-- The identification literature: one row per document used to identify
-- species, for every project. Survey rows and the user's unlisted taxa refer
-- to a document by 文献コード; 文献番号 is set to that code when the row is added.
-- 整列番号 is the document's place in the catalogue's lists (read in the order
-- 整列番号, 文献コード; an unset place counts as 0).
CREATE TABLE "T_同定文献カタログ" (
    "文献コード" INTEGER PRIMARY KEY AUTOINCREMENT,
    "文献番号" INTEGER,
    "文献名" TEXT(255) NOT NULL,
    "著者名" TEXT(255),
    "発刊年1" SMALLINT DEFAULT 0,
    "発行機関" TEXT(255),
    "分類群" TEXT(255),
    "整列番号" INTEGER DEFAULT 0
);
