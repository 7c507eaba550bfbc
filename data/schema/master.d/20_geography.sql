-- Official geographic lists of the master database: regions (bureaus and prefectures),
-- offices, water systems, rivers, dams and plant communities. Rows: data/seed/master/<table>.csv.

-- 地方整備局等（管轄区分コード1）と都道府県（管轄区分コード2）。地整都道府県コードが地域の番号。
CREATE TABLE 地整都道府県マスタ (
    管轄区分コード SMALLINT NOT NULL,
    地整都道府県コード SMALLINT NOT NULL,
    地整都道府県名 TEXT(50),
    備考 TEXT(255),
    PRIMARY KEY (地整都道府県コード)
);

-- 地方整備局等・都道府県の事務所。事務所Indexが事務所の番号（調査管理番号にも使う）。
-- 部局コードは1が河川事務所、2がダム管理事務所、3が都道府県の河川担当部署。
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

-- 水系。水系コードは地域（地整都道府県コード）ごとの番号。
CREATE TABLE 水系マスタ (
    地整都道府県コード SMALLINT NOT NULL,
    水系コード SMALLINT NOT NULL,
    水系名 TEXT(50) NOT NULL,
    備考 TEXT(255),
    PRIMARY KEY (地整都道府県コード, 水系コード)
);

-- 河川。河川Indexが河川の番号（5,000,000未満。それ以上は利用者が追加した河川）。
-- 河川コード詳細は「区分-地域-水系-河川-次数-0」の18文字。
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

-- ダム。所在地コードは0北海道～9沖縄、管轄コードは1直轄・2水資源機構・3補助。
-- 河川コードは河川の河川コード詳細。削除フラグの立ったダムは一覧に出さない。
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

-- 植生群落。植生群落コードは植生基本分類コード×1000＋番号（501以上は利用者の追加に使う）。
-- 整列番号は分類内の並び順、備考は表示用の群落番号（分類2桁＋番号3桁）。
CREATE TABLE 植生群落マスタ (
    植生基本分類コード INTEGER NOT NULL,
    植生群落コード INTEGER NOT NULL,
    植生群落名 TEXT(50),
    整列番号 INTEGER NOT NULL,
    備考 TEXT(20) NOT NULL,
    PRIMARY KEY (植生群落コード)
);
CREATE INDEX 植生群落マスタ_分類 ON 植生群落マスタ (植生基本分類コード, 整列番号);
