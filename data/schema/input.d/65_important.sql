-- Species the user adds to the list of an official or user-registered region
-- designation; same columns in the same order as 特定種生物名マスタ.
CREATE TABLE 特定種_未掲載 (
    特定種根拠文献コード INTEGER NOT NULL,
    特定種地域指定コード INTEGER NOT NULL,
    地整 INTEGER,
    水系 INTEGER,
    河川 INTEGER,
    指定区間距離自 DOUBLE,
    指定区間距離至 DOUBLE,
    都道府県 TEXT(255),
    市区町村 TEXT(255),
    季節 SMALLINT,
    コメント TEXT(255),
    整列番号 SMALLINT,
    追加日 DATETIME,
    種コード INTEGER NOT NULL
);
CREATE INDEX IX_特定種_未掲載_指定 ON 特定種_未掲載 (特定種地域指定コード, 種コード);

-- Region designations the user registers under a designating document. Codes
-- are the document's code times 10000 plus 5001 .. 9999.
CREATE TABLE 特定種地域指定_未掲載 (
    特定種地域指定コード INTEGER NOT NULL,
    特定種根拠文献コード INTEGER NOT NULL,
    地域指定名称 TEXT(255),
    都道府県 TEXT(255),
    市区町村 TEXT(255),
    発行年 INTEGER,
    追加日 DATETIME,
    コメント MEMO,
    PRIMARY KEY (特定種地域指定コード)
);

-- Highest user designation number ever given per document, so that a code
-- whose designation was deleted is never handed out again.
CREATE TABLE 特定種地域指定_採番 (
    特定種根拠文献コード INTEGER NOT NULL,
    最終番号 INTEGER NOT NULL,
    PRIMARY KEY (特定種根拠文献コード)
);

-- Species the user adds to an alien category.
CREATE TABLE 外来種_未掲載 (
    外来種区分コード INTEGER NOT NULL,
    種コード INTEGER NOT NULL,
    種名 TEXT(255),
    地整 INTEGER,
    水系 INTEGER,
    河川 INTEGER,
    指定区間距離自 DOUBLE,
    指定区間距離至 DOUBLE,
    都道府県 TEXT(255),
    市区町村 TEXT(255),
    季節 SMALLINT,
    コメント TEXT(255),
    整列番号 SMALLINT,
    追加日 DATETIME,
    削除フラグ YESNO NOT NULL DEFAULT 0
);
CREATE INDEX IX_外来種_未掲載_区分 ON 外来種_未掲載 (外来種区分コード, 種コード);

-- A project's important-species list is kept in list order: one row per
-- position.
CREATE UNIQUE INDEX "UX_重要種一覧表_整列番号" ON "T_重要種一覧表" ("業務コード", "整列番号");
