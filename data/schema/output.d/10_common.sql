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
