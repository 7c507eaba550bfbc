-- Official geographic lists of the master database: regions (bureaus and prefectures),
-- offices, water systems, rivers, dams and plant communities. Rows: data/seed/master/<table>.csv.

-- Regions: the regional bureaus (管轄区分コード 1, codes 81-90) and the prefectures (2, codes 1-47).
CREATE TABLE 地整都道府県マスタ (
    管轄区分コード SMALLINT NOT NULL,
    地整都道府県コード SMALLINT NOT NULL,
    地整都道府県名 TEXT(50),
    備考 TEXT(255),
    PRIMARY KEY (地整都道府県コード)
);

-- Offices of the bureaus and prefectures; 事務所Index is the office number (also in the survey
-- management number). 部局コード: 1 river office, 2 dam office, 3 prefectural river section.
CREATE TABLE 事務所マスタ (
    地整都道府県コード SMALLINT NOT NULL,
    部局コード SMALLINT NOT NULL,
    事務所Index SMALLINT NOT NULL,
    事務所名 TEXT(50),
    事務所コード TEXT(10) NOT NULL,
    備考 TEXT(255),
    PRIMARY KEY (事務所Index)
);
CREATE INDEX 事務所マスタ_地域 ON 事務所マスタ (地整都道府県コード);

-- Water systems; 水系コード counts within the region.
CREATE TABLE 水系マスタ (
    地整都道府県コード SMALLINT NOT NULL,
    水系コード SMALLINT NOT NULL,
    水系名 TEXT(50) NOT NULL,
    備考 TEXT(255),
    PRIMARY KEY (地整都道府県コード, 水系コード)
);

-- Rivers. 河川Index is the river key, below 5,000,000 (user additions take 5,000,000 and above).
-- 河川コード詳細 (18 characters): class-region-water system-river-order-0.
CREATE TABLE 河川マスタ (
    水系コード SMALLINT NOT NULL,
    河川コード TEXT(3) NOT NULL,
    河川名 TEXT(50) NOT NULL,
    次数 TEXT(3) NOT NULL,
    河川コード詳細 TEXT(18) NOT NULL,
    地整都道府県コード SMALLINT NOT NULL,
    河川Index INTEGER NOT NULL,
    備考 TEXT(255),
    PRIMARY KEY (河川Index),
    UNIQUE (河川コード詳細)
);
CREATE INDEX 河川マスタ_水系 ON 河川マスタ (地整都道府県コード, 水系コード);

-- Dams. 所在地コード 0 (北海道) … 9 (沖縄); 管轄コード 1 直轄, 2 水資源機構, 3 補助; 河川コード holds the
-- river's 河川コード詳細. Dams whose 削除フラグ is set are not listed.
CREATE TABLE ダムマスタ (
    所在地コード SMALLINT NOT NULL,
    所在地名 TEXT(10) NOT NULL,
    ダム名 TEXT(50) NOT NULL,
    ダムコード TEXT(10) NOT NULL,
    英字名 TEXT(100),
    管轄 TEXT(20) NOT NULL,
    管轄コード SMALLINT NOT NULL,
    河川名 TEXT(50),
    水系名 TEXT(50),
    ダム湖名 TEXT(50),
    水系コード INTEGER NOT NULL,
    河川コード TEXT(18),
    削除フラグ YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (ダムコード)
);
CREATE INDEX ダムマスタ_所在地管轄 ON ダムマスタ (所在地コード, 管轄コード);

-- Plant communities: 植生群落コード = class × 1000 + number (501 and above are left to user additions);
-- 整列番号 orders the communities within their class, 備考 holds the display number (class, two digits, and number).
CREATE TABLE 植生群落マスタ (
    植生基本分類コード INTEGER NOT NULL,
    植生群落コード INTEGER NOT NULL,
    植生群落名 TEXT(50),
    整列番号 INTEGER NOT NULL,
    備考 TEXT(20) NOT NULL,
    PRIMARY KEY (植生群落コード)
);
CREATE INDEX 植生群落マスタ_分類 ON 植生群落マスタ (植生基本分類コード, 整列番号);
