-- User additions to the geographic lists and plant communities, kept in the input database.
-- Each is listed beside its official table until an official code is filled in. Shipped empty.

-- Water systems added by the user. Listed while 正規水系コード is 0 (the official code is filled in elsewhere).
CREATE TABLE 水系_未掲載 (
    地整都道府県コード INTEGER NOT NULL,
    水系コード INTEGER NOT NULL,
    水系名 TEXT(50),
    追加日 DATETIME,
    正規水系コード INTEGER DEFAULT 0
);
CREATE INDEX 水系_未掲載_地域水系 ON 水系_未掲載 (地整都道府県コード, 水系コード);

-- Rivers added by the user; 河川Index from 5,000,000 on. Listed while 正規河川コード is empty.
CREATE TABLE 河川_未掲載 (
    地整都道府県コード SMALLINT,
    水系コード SMALLINT,
    河川コード TEXT(3),
    河川名 TEXT(50),
    次数 TEXT(3),
    河川コード詳細 TEXT(18),
    河川Index INTEGER NOT NULL,
    追加日 DATETIME,
    正規河川コード TEXT(18),
    PRIMARY KEY (河川Index)
);

-- Dams added by the user (ダムコード "M", location, jurisdiction letter, two-digit serial).
-- Listed while 正規ダムコード is empty and 削除フラグ is not set.
CREATE TABLE ダムマスタ_未掲載 (
    所在地コード SMALLINT,
    所在地名 TEXT(10),
    ダム名 TEXT(50),
    ダムコード TEXT(10) NOT NULL,
    英字名 TEXT(100),
    管轄 TEXT(20),
    管轄コード SMALLINT,
    河川名 TEXT(50),
    水系名 TEXT(50),
    ダム湖名 TEXT(50),
    河川コード TEXT(18),
    水系コード INTEGER,
    削除フラグ YESNO NOT NULL DEFAULT 0,
    正規ダムコード TEXT(10),
    追加日 DATETIME
);
CREATE UNIQUE INDEX ダムマスタ_未掲載_ダムコード ON ダムマスタ_未掲載 (ダムコード);

-- Numbers handed out for the user's additions, one row per series (河川Index of unlisted rivers, the
-- serial of each unlisted-dam code prefix). 最終番号 is the last number given; a number is never given
-- twice, also after the row that carried it was deleted.
CREATE TABLE 未掲載採番 (
    採番区分 TEXT(40) NOT NULL,
    最終番号 INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (採番区分)
);

-- Plant communities added by the user, placed before (negative 相対追加位置) or after (positive) the
-- community 追加位置植生群落コード; codes from class × 1000 + 501. Listed while 正規植生群落コード is 0.
CREATE TABLE 植生群落_未掲載 (
    植生基本分類コード INTEGER,
    植生群落コード INTEGER NOT NULL,
    植生群落名 TEXT(50),
    追加位置植生群落コード INTEGER,
    相対追加位置 SMALLINT,
    追加日 DATETIME,
    備考 TEXT(20),
    正規植生群落コード INTEGER DEFAULT 0,
    PRIMARY KEY (植生群落コード)
);
