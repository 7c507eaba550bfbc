-- User additions to the geographic lists and plant communities, kept in the input database.
-- Each is listed beside its official table until an official code is filled in. Shipped empty.

-- 利用者が追加した水系。正規水系コードは正式なコードが付いたときに外部で書き込まれ、0の間は一覧に載る。
CREATE TABLE 水系_未掲載 (
    地整都道府県コード INTEGER NOT NULL,
    水系コード INTEGER NOT NULL,
    水系名 TEXT(50),
    追加日 DATETIME,
    正規水系コード INTEGER DEFAULT 0
);
CREATE INDEX 水系_未掲載_地域水系 ON 水系_未掲載 (地整都道府県コード, 水系コード);

-- 利用者が追加した河川。河川Indexは5,000,000以上。正規河川コードは正式なコードが付いたときに
-- 外部で書き込まれ、空の間は一覧に載る。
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

-- 利用者が追加したダム（ダムコードは「M」＋所在地コード＋管轄の英字＋2桁の連番）。
-- 正規ダムコードが空で削除フラグが偽の間は一覧に載る。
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
CREATE INDEX ダムマスタ_未掲載_ダムコード ON ダムマスタ_未掲載 (ダムコード);

-- 利用者が追加した植生群落。追加位置植生群落コードの群落の前（相対追加位置が負）または後（正）に並ぶ。
-- 植生群落コードは分類×1000＋501以上。正規植生群落コードが0の間は一覧に載る。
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
