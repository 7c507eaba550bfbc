-- Designating documents of important species: one row per document and
-- designation category, with its standard abbreviation and the survey groups
-- it applies to.
CREATE TABLE 特定種根拠文献マスタ (
    特定種根拠文献コード INTEGER NOT NULL,
    特定種根拠文献名 TEXT(255),
    指定区分名 TEXT(255),
    指定区略字 TEXT(20),
    魚 YESNO NOT NULL DEFAULT 0,
    底 YESNO NOT NULL DEFAULT 0,
    植 YESNO NOT NULL DEFAULT 0,
    鳥 YESNO NOT NULL DEFAULT 0,
    両 YESNO NOT NULL DEFAULT 0,
    昆 YESNO NOT NULL DEFAULT 0,
    プ YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY (特定種根拠文献コード)
);

-- Official region designations of each document. Codes are the document's
-- code times 10000 plus 1 .. 5000; 5001 .. 9999 are left to the user's own
-- registrations.
CREATE TABLE 特定種地域指定マスタ (
    特定種地域指定コード INTEGER NOT NULL,
    特定種根拠文献コード INTEGER NOT NULL,
    地域指定名称 TEXT(255),
    都道府県 TEXT(255),
    市区町村 TEXT(255),
    発行年 SMALLINT,
    コメント MEMO,
    PRIMARY KEY (特定種地域指定コード)
);
CREATE INDEX IX_特定種地域指定マスタ_文献 ON 特定種地域指定マスタ (特定種根拠文献コード);

-- Official important species of each region designation. The user's own
-- additions (特定種_未掲載 in the input database) have the same columns in
-- the same order, so both are read as one union.
CREATE TABLE 特定種生物名マスタ (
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
    種コード INTEGER NOT NULL,
    PRIMARY KEY (特定種地域指定コード, 種コード)
);
CREATE INDEX IX_特定種生物名マスタ_種 ON 特定種生物名マスタ (種コード);

-- Official alien species by alien category (外来種区分マスタ), with the survey
-- groups (named by the group words) in which the species counts as alien.
CREATE TABLE 外来種生物名マスタ (
    外来種区分コード INTEGER NOT NULL,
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
    種コード INTEGER NOT NULL,
    種名 TEXT(255),
    魚類 YESNO NOT NULL DEFAULT 0,
    底生 YESNO NOT NULL DEFAULT 0,
    植物 YESNO NOT NULL DEFAULT 0,
    鳥類 YESNO NOT NULL DEFAULT 0,
    両爬哺 YESNO NOT NULL DEFAULT 0,
    昆虫 YESNO NOT NULL DEFAULT 0,
    プランクトン YESNO NOT NULL DEFAULT 0,
    削除フラグ YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY (外来種区分コード, 種コード)
);
CREATE INDEX IX_外来種生物名マスタ_種 ON 外来種生物名マスタ (種コード);
