-- Input database: the projects' entered data.
-- Type names: INTEGER (32-bit), SMALLINT (16-bit), YESNO (stored -1/0),
-- DOUBLE, SINGLE, DATETIME, TEXT(n) and LONGTEXT; text columns use
-- COLLATE NOCASE, which the database layer registers as the Japanese,
-- case- and width-insensitive order. AutoNumber columns are
-- INTEGER PRIMARY KEY AUTOINCREMENT (numbers are never reused).

-- Update stamps: per project, table and sheet class, the day of the last change.
CREATE TABLE "T_データ更新日" (
    "業務コード" INTEGER NOT NULL,
    "テーブル番号" INTEGER NOT NULL,
    "様式分類コード" SMALLINT NOT NULL,
    "更新日" DATETIME
);
CREATE INDEX "IX_データ更新日" ON "T_データ更新日" ("業務コード", "テーブル番号", "様式分類コード");

-- Update queue of a project: last change, species check or aggregation per key.
CREATE TABLE "WT_業務更新テーブル" (
    "業務コード" INTEGER NOT NULL,
    "更新区分" SMALLINT NOT NULL,
    "様式分類コード" SMALLINT NOT NULL,
    "テーブル番号" INTEGER NOT NULL,
    "種のチェックの有無" SMALLINT NOT NULL,
    "更新日" DATETIME
);
CREATE INDEX "IX_業務更新テーブル" ON "WT_業務更新テーブル" ("業務コード", "更新区分", "様式分類コード", "テーブル番号", "種のチェックの有無");

-- Update queue of previous-survey catalog entries.
CREATE TABLE "WT_文献更新テーブル" (
    "カタログコード" INTEGER NOT NULL,
    "更新区分" SMALLINT NOT NULL,
    "テーブル番号" INTEGER NOT NULL,
    "種のチェックの有無" SMALLINT NOT NULL,
    "更新日" DATETIME
);
CREATE INDEX "IX_文献更新テーブル" ON "WT_文献更新テーブル" ("カタログコード", "更新区分", "テーブル番号", "種のチェックの有無");

-- Project header, river edition.
CREATE TABLE "T_調査基本情報" (
    "業務コード" INTEGER PRIMARY KEY AUTOINCREMENT,
    "調査管理番号" TEXT(50) COLLATE NOCASE,
    "業務名" TEXT(255) COLLATE NOCASE,
    "地整コード" SMALLINT,
    "事務所コード" SMALLINT,
    "水系コード" SMALLINT,
    "河川コード" INTEGER,
    "調査年度" SMALLINT,
    "調査開始年度" SMALLINT,
    "調査終了年度" SMALLINT,
    "分野コード" SMALLINT,
    "入力業者名" TEXT(255) COLLATE NOCASE,
    "入力者所属" TEXT(255) COLLATE NOCASE,
    "入力者氏名" TEXT(255) COLLATE NOCASE,
    "住所" TEXT(255) COLLATE NOCASE,
    "電話番号" TEXT(50) COLLATE NOCASE,
    "FAX" TEXT(50) COLLATE NOCASE,
    "メールアドレス" TEXT(255) COLLATE NOCASE,
    "システム使用種別コード" INTEGER,
    "システム使用目的概要" LONGTEXT COLLATE NOCASE,
    "種別コード" SMALLINT
);
CREATE INDEX "IX_調査基本情報_分野" ON "T_調査基本情報" ("分野コード", "種別コード");
CREATE UNIQUE INDEX "UX_調査基本情報_調査管理番号" ON "T_調査基本情報" ("調査管理番号");

-- Project header, dam-reservoir edition: the same plus nine dam columns.
CREATE TABLE "T_調査基本情報_ダム湖" (
    "業務コード" INTEGER PRIMARY KEY AUTOINCREMENT,
    "調査管理番号" TEXT(50) COLLATE NOCASE,
    "業務名" TEXT(255) COLLATE NOCASE,
    "地整コード" SMALLINT,
    "事務所コード" SMALLINT,
    "所在地コード" SMALLINT,
    "所在地名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "管轄名" TEXT(255) COLLATE NOCASE,
    "管轄コード" SMALLINT,
    "ダム名" TEXT(255) COLLATE NOCASE,
    "ダムコード" TEXT(50) COLLATE NOCASE,
    "ダム湖名" TEXT(255) COLLATE NOCASE,
    "水系コード" SMALLINT,
    "河川コード" INTEGER,
    "調査年度" SMALLINT,
    "調査開始年度" SMALLINT,
    "調査終了年度" SMALLINT,
    "分野コード" SMALLINT,
    "入力業者名" TEXT(255) COLLATE NOCASE,
    "入力者所属" TEXT(255) COLLATE NOCASE,
    "入力者氏名" TEXT(255) COLLATE NOCASE,
    "住所" TEXT(255) COLLATE NOCASE,
    "電話番号" TEXT(50) COLLATE NOCASE,
    "FAX" TEXT(50) COLLATE NOCASE,
    "メールアドレス" TEXT(255) COLLATE NOCASE,
    "システム使用種別コード" INTEGER,
    "システム使用目的概要" LONGTEXT COLLATE NOCASE,
    "種別コード" SMALLINT
);
CREATE INDEX "IX_調査基本情報_ダム湖_分野" ON "T_調査基本情報_ダム湖" ("分野コード", "種別コード");
CREATE UNIQUE INDEX "UX_調査基本情報_ダム湖_調査管理番号" ON "T_調査基本情報_ダム湖" ("調査管理番号");
