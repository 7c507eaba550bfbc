-- Report tables every survey group shares.

-- The survey header of a project, written at the start of the edit phase of
-- an aggregation run (river edition); every report sheet reads it. One row
-- per project: the writer edits the first row of the project when there is one.
CREATE TABLE "T_調査基本情報" (
    "業務コード" INTEGER NOT NULL,
    "地整_都道府県名" TEXT(255) COLLATE NOCASE,
    "事務所_部局名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "調査年度" SMALLINT,
    "分野コード" SMALLINT,
    "分野名" TEXT(50) COLLATE NOCASE,
    "業務名" TEXT(255) COLLATE NOCASE,
    "種別コード" SMALLINT,
    "調査管理番号" TEXT(50) COLLATE NOCASE
);
CREATE INDEX "IX_調査基本情報" ON "T_調査基本情報" ("業務コード");

-- The same header of the dam-reservoir edition, with the dam's columns.
CREATE TABLE "T_調査基本情報_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "地整_都道府県名" TEXT(255) COLLATE NOCASE,
    "事務所_部局名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "調査年度" SMALLINT,
    "分野コード" SMALLINT,
    "分野名" TEXT(50) COLLATE NOCASE,
    "業務名" TEXT(255) COLLATE NOCASE,
    "種別コード" SMALLINT,
    "管轄名" TEXT(255) COLLATE NOCASE,
    "ダム名" TEXT(255) COLLATE NOCASE,
    "ダム湖名" TEXT(255) COLLATE NOCASE,
    "所在地名" TEXT(255) COLLATE NOCASE,
    "調査管理番号" TEXT(50) COLLATE NOCASE
);
CREATE INDEX "IX_調査基本情報_ダム湖" ON "T_調査基本情報_ダム湖" ("業務コード");

-- The identification-literature catalogue as the input database holds it,
-- every project's documents at once (rewritten whole by every aggregation
-- run, in 整列番号 order).
CREATE TABLE "T_同定文献カタログ" (
    "文献コード" INTEGER,
    "文献番号" INTEGER,
    "文献名" TEXT(255) COLLATE NOCASE,
    "著者名" TEXT(255) COLLATE NOCASE,
    "発刊年1" SMALLINT DEFAULT 0,
    "発行機関" TEXT(255) COLLATE NOCASE,
    "分類群" TEXT(255) COLLATE NOCASE,
    "整列番号" INTEGER DEFAULT 0
);
CREATE INDEX "IX_同定文献カタログ" ON "T_同定文献カタログ" ("整列番号", "文献コード");

-- 種名変更状況一覧表: the species-name changes recorded for a project, the
-- name as first recorded and the name it was changed to.
CREATE TABLE "T_種名変更状況一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "原記載種名_和名" TEXT(255) COLLATE NOCASE,
    "原記載種名_学名" TEXT(255) COLLATE NOCASE,
    "変更種名_和名" TEXT(255) COLLATE NOCASE,
    "変更種名_学名" TEXT(255) COLLATE NOCASE,
    "調査実施年度" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE,
    "整列番号" INTEGER
);
CREATE INDEX "IX_種名変更状況一覧表" ON "T_種名変更状況一覧表" ("業務コード", "出力順");
