-- Code tables of the master database, read once at start-up into the in-memory code lists.
-- Rows: data/seed/master/<table>.csv. Code and flag columns never hold Null.

-- 調査分野（生物グループ）。河川Flag・ダムFlagはその版で扱う分野であることを示す。
CREATE TABLE 分野マスタ (
    分野コード SMALLINT NOT NULL,
    分野名L TEXT(50),
    分野名S TEXT(20),
    河川Flag YESNO NOT NULL DEFAULT 0,
    ダムFlag YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (分野コード)
);

-- 調査項目：分野コードとシステム使用種別コード（分野内の種別）の組。
-- フラグは河川版・ダム湖版で選べる項目であることを示す。
CREATE TABLE 調査項目マスタ (
    分野コード SMALLINT NOT NULL,
    システム使用種別コード SMALLINT NOT NULL,
    分野名 TEXT(50),
    分野名S TEXT(20),
    河川フラグ YESNO NOT NULL DEFAULT 0,
    ダムフラグ YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (分野コード, システム使用種別コード)
);

-- 調査対象河川の本川・支川の別。1が本川（流程図を描く河川）、2が支川。
CREATE TABLE 河川区分マスタ (
    河川区分コード SMALLINT NOT NULL,
    河川区分名 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (河川区分コード)
);

-- 位置（左右岸）。コード1・2は左岸・右岸、6番目の「その他」は自由記述を伴う。
CREATE TABLE 左右岸マスタ (
    左右岸コード SMALLINT NOT NULL,
    左右岸 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (左右岸コード)
);

-- 有無の選択肢。
CREATE TABLE 有無マスタ (
    有無コード SMALLINT NOT NULL,
    内容 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (有無コード)
);

-- セグメント区分。7番目の「その他」（コード99）は自由記述を伴う。
CREATE TABLE セグメント区分マスタ (
    セグメント区分コード SMALLINT NOT NULL,
    セグメント区分 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (セグメント区分コード)
);

-- 河川形態（可児の区分ほか）。9番目の「その他」（コード99）は自由記述を伴う。
CREATE TABLE 河川形態マスタ (
    河川形態コード SMALLINT NOT NULL,
    河川形態 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (河川形態コード)
);

-- 干潟の河床材料。6番目の「その他」は自由記述を伴う。
CREATE TABLE 干潟の河床材料マスタ (
    干潟の河床材料コード SMALLINT NOT NULL,
    干潟の河床材料 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (干潟の河床材料コード)
);

-- 調査時期の季節。コード10以下は鳥類以外の分野（最初の7件、9が「その他」）、
-- 11以上は鳥類の時期（99が鳥類の「その他」）。
CREATE TABLE 季節マスタ (
    季節コード SMALLINT NOT NULL,
    季節 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (季節コード)
);

-- 天候。6番目の「その他」（コード99）は自由記述を伴う。
CREATE TABLE 天候マスタ (
    天候コード SMALLINT NOT NULL,
    天候 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (天候コード)
);

-- 河床材料。利用_魚…利用_昆は分野1～6それぞれの入力で選べることを示す。
CREATE TABLE 河床材料マスタ (
    河床材料コード SMALLINT NOT NULL,
    河床材料 TEXT(20),
    河床材料記号 TEXT(10),
    利用_魚 YESNO NOT NULL DEFAULT 0,
    利用_底 YESNO NOT NULL DEFAULT 0,
    利用_植 YESNO NOT NULL DEFAULT 0,
    利用_鳥 YESNO NOT NULL DEFAULT 0,
    利用_両 YESNO NOT NULL DEFAULT 0,
    利用_昆 YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (河床材料コード)
);

-- 瀬・淵の河床型（底生動物の定量採集、環境基図の水辺環境の区分詳細）。
-- 利用_底の付いた行は先頭に並べる（底生動物の入力は位置で対応づける）。
CREATE TABLE 水域環境区分河床型マスタ (
    水域環境河床型コード INTEGER NOT NULL,
    水域環境河床型 TEXT(30),
    利用_基図 YESNO NOT NULL DEFAULT 0,
    利用_底 YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (水域環境河床型コード)
);

-- 礫の状態。4番目の「その他」（コード99）は自由記述を伴う。
CREATE TABLE 礫の状態マスタ (
    礫の状態コード SMALLINT NOT NULL,
    礫の状態 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (礫の状態コード)
);

-- 底生動物の定性採集の詳細な環境。100～199は淡水域、200～299は汽水域、
-- 121・211は「上記以外の環境」。調査対象環境区分コード(_ダム)は所属する調査対象環境区分。
CREATE TABLE 底生環境区分 (
    底生環境区分コード SMALLINT NOT NULL,
    底生環境区分 TEXT(50) NOT NULL,
    調査対象環境区分コード INTEGER NOT NULL,
    調査対象環境区分コード_ダム INTEGER NOT NULL,
    備考 TEXT(255),
    PRIMARY KEY (底生環境区分コード)
);

-- 植物群落組成調査の地形。「その他」はコード99（自由記述を伴う）。
CREATE TABLE 群落地形マスタ (
    群落地形コード SMALLINT NOT NULL,
    群落地形 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (群落地形コード)
);

-- 植物群落組成調査の群落環境。「その他」はコード99。
CREATE TABLE 群落環境マスタ (
    群落環境コード SMALLINT NOT NULL,
    群落環境 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (群落環境コード)
);

-- 植物群落組成調査の土湿。「その他」はコード99。
CREATE TABLE 群落土湿 (
    群落土湿コード SMALLINT NOT NULL,
    群落土湿 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (群落土湿コード)
);

-- 植生図の基本分類。コードは表の並び順の番号（1,2,3…）と一致させる。色R・色G・色Bは凡例色。
CREATE TABLE 植生基本分類マスタ (
    植生基本分類コード SMALLINT NOT NULL,
    植生基本分類名 TEXT(50),
    植生基本細分類名 TEXT(50),
    独自分類番号 SMALLINT NOT NULL,
    独自分類名 TEXT(50),
    独自細分類名 TEXT(50),
    色R INTEGER,
    色G INTEGER,
    色B INTEGER,
    備考 TEXT(255),
    PRIMARY KEY (植生基本分類コード)
);

-- 鳥類の確認位置。
CREATE TABLE 鳥類位置マスタ (
    鳥類位置コード SMALLINT NOT NULL,
    鳥類位置 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (鳥類位置コード)
);

-- 繁殖に関わる行動（鳥類以外の分野）。
CREATE TABLE 繁殖行動マスタ (
    繁殖行動コード SMALLINT NOT NULL,
    繁殖行動 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (繁殖行動コード)
);

-- トラップ等の設置環境の類型。入力画面の選択肢には備考の表示名を使う。
CREATE TABLE 環境類型マスタ (
    環境類型コード SMALLINT NOT NULL,
    環境類型 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (環境類型コード)
);

-- 風の状況。5番目の「その他」（コード99）は自由記述を伴う。
CREATE TABLE 風の状況マスタ (
    風の状況コード SMALLINT NOT NULL,
    風の状況 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (風の状況コード)
);

-- 性別。コードは0から並び順どおり（入力画面は並び位置を記録する）。
CREATE TABLE 性別マスタ (
    性別コード SMALLINT NOT NULL,
    性別 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (性別コード)
);

-- 確認の方法。両・爬・哺・昆虫はそれぞれの分類群で選べることを示す。
CREATE TABLE 観察内容確認マスタ (
    観察内容確認コード SMALLINT NOT NULL,
    観察内容確認 TEXT(30),
    両 YESNO NOT NULL DEFAULT 0,
    爬 YESNO NOT NULL DEFAULT 0,
    哺 YESNO NOT NULL DEFAULT 0,
    昆虫 YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (観察内容確認コード)
);

-- 魚類の調査方法（漁具）。コードは一覧の並び位置と一致させる。
-- 1～15件目はダム湖でも使う方法、16件目は河川のみ、17件目はコード99「その他」。
CREATE TABLE 魚類調査方法マスタ (
    魚類調査方法コード SMALLINT NOT NULL,
    魚類調査方法 TEXT(30),
    備考 TEXT(255),
    河川Flg YESNO NOT NULL DEFAULT 0,
    ダムFlg YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY (魚類調査方法コード)
);

-- 魚類調査方法ごとの規格1～6・努力量1～2の名称。規格n型が真のとき規格nの値は文字。
-- 16件目はコード99「その他」の名称（ダム湖の入力画面が16件目を参照する）。
CREATE TABLE 魚類調査方法規格努力量マスタ (
    魚類調査方法コード SMALLINT NOT NULL,
    規格1 TEXT(20),
    規格2 TEXT(20),
    規格3 TEXT(20),
    規格4 TEXT(20),
    規格5 TEXT(20),
    規格6 TEXT(20),
    努力量1 TEXT(20),
    努力量2 TEXT(20),
    備考 TEXT(255),
    河川Flg YESNO NOT NULL DEFAULT 0,
    ダムFlg YESNO NOT NULL DEFAULT 0,
    規格1型 YESNO NOT NULL DEFAULT 0,
    規格2型 YESNO NOT NULL DEFAULT 0,
    規格3型 YESNO NOT NULL DEFAULT 0,
    規格4型 YESNO NOT NULL DEFAULT 0,
    規格5型 YESNO NOT NULL DEFAULT 0,
    規格6型 YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY (魚類調査方法コード)
);

-- 陸上昆虫類等の採集方法。採集法1～4は任意採集・ライトトラップ・ピットフォールトラップ・目撃の別。
-- 3（ピットフォールトラップ法）は設置した群落ごとに集計する。
CREATE TABLE 採集方法マスタ (
    採集方法コード SMALLINT NOT NULL,
    採集方法 TEXT(30),
    採集法1 YESNO NOT NULL DEFAULT 0,
    採集法2 YESNO NOT NULL DEFAULT 0,
    採集法3 YESNO NOT NULL DEFAULT 0,
    採集法4 YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (採集方法コード)
);

-- 鳥獣保護区等の区分。コードは0から並び順どおり（入力画面は並び位置を記録する）。
CREATE TABLE 鳥類保護区分マスタ (
    鳥類保護区分コード SMALLINT NOT NULL,
    鳥類保護区分 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (鳥類保護区分コード)
);

-- 植生の階層と記号。
CREATE TABLE 植生階層マスタ (
    植生階層コード SMALLINT NOT NULL,
    植生階層名 TEXT(20),
    記号 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (植生階層コード)
);

-- 高低の区分。
CREATE TABLE 高低マスタ (
    高低コード SMALLINT NOT NULL,
    高低 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (高低コード)
);

-- 鳥類の集団分布地の形態。
CREATE TABLE 集団分布地マスタ (
    集団分布形態コード SMALLINT NOT NULL,
    集団分布形態 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (集団分布形態コード)
);

-- 植生の粗密。
CREATE TABLE 植生粗密マスタ (
    植生粗密コード SMALLINT NOT NULL,
    植生粗密 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (植生粗密コード)
);

-- 土壌の湿り具合。
CREATE TABLE 土壌湿り具合マスタ (
    土壌湿り具合コード SMALLINT NOT NULL,
    土壌湿り具合 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (土壌湿り具合コード)
);

-- 鳥類の集団分布地の利用形態。
CREATE TABLE 鳥類利用形態区分コード (
    鳥類利用形態区分コード SMALLINT NOT NULL,
    鳥類利用形態区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (鳥類利用形態区分コード)
);

-- 確認した区間。
CREATE TABLE 確認区間マスタ (
    確認区間コード SMALLINT NOT NULL,
    確認区間 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (確認区間コード)
);

-- 底生動物の採集区分。河川Flag・ダム湖Flagはその版で使う区分。
CREATE TABLE 底生調査区分マスタ (
    底生調査区分コード SMALLINT NOT NULL,
    底生調査区分 TEXT(20),
    備考 TEXT(255),
    河川Flag YESNO NOT NULL DEFAULT 0,
    ダム湖Flag YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY (底生調査区分コード)
);

-- 河川縦断図の作図項目。先頭の「合流点」は左右岸を伴う。
CREATE TABLE 作図マスタ (
    作図コード SMALLINT NOT NULL,
    作図内容 TEXT(30) NOT NULL,
    備考 TEXT(255),
    PRIMARY KEY (作図コード)
);

-- 植物群落組成調査の土性。「その他」はコード99。
CREATE TABLE 群落土性 (
    群落土性コード SMALLINT NOT NULL,
    群落土性 TEXT(20) NOT NULL,
    備考 TEXT(255),
    PRIMARY KEY (群落土性コード)
);

-- 漁獲量・放流量の単位。「その他」は自由記述を伴う。
CREATE TABLE 漁業実態調査単位マスタ (
    漁業単位コード SMALLINT NOT NULL,
    漁業単位 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (漁業単位コード)
);

-- 魚類の生活型。
CREATE TABLE 魚類生活型マスタ (
    魚類生活型コード SMALLINT NOT NULL,
    魚類生活型 TEXT(20) NOT NULL,
    備考 TEXT(255),
    PRIMARY KEY (魚類生活型コード)
);

-- 確認したものの状態。両・爬・哺はそれぞれの分類群で選べることを示す。
CREATE TABLE 観察内容状態マスタ (
    観察内容状態コード SMALLINT NOT NULL,
    観察内容状態 TEXT(20) NOT NULL,
    両 YESNO NOT NULL DEFAULT 0,
    爬 YESNO NOT NULL DEFAULT 0,
    哺 YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (観察内容状態コード)
);

-- 両生類・爬虫類・哺乳類の調査手法。
CREATE TABLE 調査手法マスタ (
    調査手法コード SMALLINT NOT NULL,
    調査手法 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (調査手法コード)
);

-- 両生類・爬虫類・哺乳類の別。コードは並び位置+1。
CREATE TABLE 両爬哺分類マスタ (
    両爬哺分類コード SMALLINT NOT NULL,
    両爬哺分類 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (両爬哺分類コード)
);

-- フィールドサインの観察環境。コードは0から並び順どおり（入力画面は並び位置を記録する）。
CREATE TABLE 堤外地_堤内地の状況マスタ (
    観察状況コード SMALLINT NOT NULL,
    観察状況 TEXT(20) NOT NULL,
    備考 TEXT(255),
    PRIMARY KEY (観察状況コード)
);

-- 堤防の区分。
CREATE TABLE 堤防区分マスタ (
    堤防区分コード SMALLINT NOT NULL,
    堤防区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (堤防区分コード)
);

-- 現地調査での確認種の区分。魚類…昆虫は分野1～6それぞれで使うことを示す。
CREATE TABLE 現地調査確認種区分マスタ (
    確認種区分コード SMALLINT NOT NULL,
    確認種区分 TEXT(20),
    備考 TEXT(255),
    魚類 YESNO NOT NULL DEFAULT 0,
    底生 YESNO NOT NULL DEFAULT 0,
    植物 YESNO NOT NULL DEFAULT 0,
    鳥類 YESNO NOT NULL DEFAULT 0,
    両爬哺 YESNO NOT NULL DEFAULT 0,
    昆虫 YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY (確認種区分コード)
);

-- 写真の区分。3番目の「確認種」は種名を伴う。
CREATE TABLE 写真区分マスタ (
    写真区分コード SMALLINT NOT NULL,
    写真区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (写真区分コード)
);

-- 鳥類の調査方法（センサス法）。河川フラグ・ダムフラグはその版で使う方法。
-- 2件目は「集団分布地調査」（河川版の利用形態の確認が2件目を見る）。
CREATE TABLE 鳥類調査方法マスタ (
    鳥類調査方法コード SMALLINT NOT NULL,
    鳥類調査方法 TEXT(30),
    備考 TEXT(255),
    河川フラグ YESNO NOT NULL DEFAULT 0,
    ダムフラグ YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY (鳥類調査方法コード)
);

-- 調査時の移動手段。
CREATE TABLE 手段マスタ (
    手段コード SMALLINT NOT NULL,
    手段 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (手段コード)
);

-- 鳥類の年齢区分。入力画面の選択肢には備考の略記を使う。
CREATE TABLE 鳥類年齢マスタ (
    年齢コード SMALLINT NOT NULL,
    年齢 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (年齢コード)
);

-- 重要種の指定区分。
CREATE TABLE 特定種指定区分マスタ (
    特定種指定区分コード SMALLINT NOT NULL,
    特定種指定区分 TEXT(50),
    備考 TEXT(255),
    PRIMARY KEY (特定種指定区分コード)
);

-- 外来種の区分と略名。魚…昆は分野1～6それぞれで使うことを示す。
CREATE TABLE 外来種区分マスタ (
    外来種区分コード SMALLINT NOT NULL,
    外来種区分 TEXT(50),
    備考 TEXT(255),
    魚 YESNO NOT NULL DEFAULT 0,
    底 YESNO NOT NULL DEFAULT 0,
    植 YESNO NOT NULL DEFAULT 0,
    鳥 YESNO NOT NULL DEFAULT 0,
    両 YESNO NOT NULL DEFAULT 0,
    昆 YESNO NOT NULL DEFAULT 0,
    外来種区分略名 TEXT(10),
    PRIMARY KEY (外来種区分コード)
);

-- 調査の区分。
CREATE TABLE 区分マスタ (
    区分コード SMALLINT NOT NULL,
    区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (区分コード)
);

-- 調査担当者の役割。一覧は整列番号の順に並べる。
CREATE TABLE 調査者区分マスタ (
    区分コード SMALLINT NOT NULL,
    区分名 TEXT(20),
    備考 TEXT(255),
    整列番号 INTEGER NOT NULL,
    PRIMARY KEY (区分コード)
);

-- 護岸・水制の種別。護岸・水制はそれぞれの一覧に載ることを示す。
CREATE TABLE 護岸水制種別マスタ (
    種別コード SMALLINT NOT NULL,
    種別 TEXT(30),
    護岸 YESNO NOT NULL DEFAULT 0,
    水制 YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (種別コード)
);

-- 水域の環境区分。1000～4999は淡水域、5000～5999は汽水域。
-- 利用_底・利用_魚は河川版の底生動物・魚類、利用_ダム魚・利用_ダム底河はダム湖版、利用_基図は環境基図で使う区分。
-- 4040は魚類の「その他」（自由記述を伴う）。
CREATE TABLE 調査対象環境区分マスタ (
    水域環境区分コード INTEGER NOT NULL,
    水域環境区分 TEXT(50),
    利用_底 YESNO NOT NULL DEFAULT 0,
    利用_魚 YESNO NOT NULL DEFAULT 0,
    利用_ダム魚 YESNO NOT NULL DEFAULT 0,
    利用_ダム底河 YESNO NOT NULL DEFAULT 0,
    利用_基図 YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (水域環境区分コード)
);

-- 鳥類の繁殖に関わる行動。
CREATE TABLE 鳥類繁殖行動マスタ (
    繁殖行動コード SMALLINT NOT NULL,
    繁殖行動 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (繁殖行動コード)
);

-- 動植物プランクトンの採集方法。
CREATE TABLE プランクトン採集方法マスタ (
    採集方法コード SMALLINT NOT NULL,
    採集方法 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (採集方法コード)
);

-- プランクトンの別。0は動物プランクトン、1は植物プランクトン。
CREATE TABLE プランクトン分類マスタ (
    プランクトン分類コード SMALLINT NOT NULL,
    プランクトン分類 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (プランクトン分類コード)
);

-- 水の色。
CREATE TABLE 水色マスタ (
    水色コード SMALLINT NOT NULL,
    水色 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (水色コード)
);

-- 鳥類の調査箇所。調査箇所Sは略称、調査箇所Lは名称。1件目はラインセンサスのみで使う。
CREATE TABLE 調査箇所区分マスタ (
    箇所コード SMALLINT NOT NULL,
    調査箇所S TEXT(20),
    調査箇所L TEXT(50),
    備考 TEXT(255),
    PRIMARY KEY (箇所コード)
);

-- 鳥類の確認位置。
CREATE TABLE 確認位置区分マスタ (
    確認位置コード SMALLINT NOT NULL,
    確認位置区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (確認位置コード)
);

-- ダム湖の底質の性状。3件目「礫」は粒径を、7件目「その他」は自由記述を伴う。
CREATE TABLE 底質の性状マスタ (
    底質の性状コード SMALLINT NOT NULL,
    底質の性状 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (底質の性状コード)
);

-- ダム湖の底生動物の定性採集の環境。コードは1000未満。
CREATE TABLE 底生環境区分マスタ_ダム湖 (
    底生環境区分コード SMALLINT NOT NULL,
    底生環境区分_ダム湖 TEXT(50),
    備考 TEXT(255),
    PRIMARY KEY (底生環境区分コード)
);

-- ダム湖の底生動物の定点採集の方法。「その他」は自由記述を伴う。
CREATE TABLE 底生採集方法マスタ (
    底生採集方法コード SMALLINT NOT NULL,
    底生採集方法 TEXT(50),
    備考 TEXT(255),
    PRIMARY KEY (底生採集方法コード)
);

-- 河川横断工作物の分類と略号。
CREATE TABLE 河川横断工作物分類マスタ (
    分類コード SMALLINT NOT NULL,
    分類 TEXT(30),
    略号 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (分類コード)
);

-- 水際部の護岸区分。
CREATE TABLE 水際部マスタ (
    水際部コード SMALLINT NOT NULL,
    水際部 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (水際部コード)
);

-- 水際の勾配区分。
CREATE TABLE 水際の勾配マスタ (
    勾配区分コード SMALLINT NOT NULL,
    勾配区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (勾配区分コード)
);

-- 水際部の基質。
CREATE TABLE 水際部の状況区分_基質マスタ (
    水際部コード SMALLINT NOT NULL,
    状況区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (水際部コード)
);

-- 水際部の植生。
CREATE TABLE 水際部の状況区分_植生マスタ (
    水際部コード SMALLINT NOT NULL,
    状況区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (水際部コード)
);

-- ダム湖の環境エリア区分。河川・ダム湖は河川型・湖型の調査地区で使う区分。
-- 1・2件目（ダム湖・ダム湖周辺）では左右岸を入力しない。
CREATE TABLE ダム湖環境エリア区分マスタ (
    環境エリア区分コード INTEGER NOT NULL,
    環境エリア区分 TEXT(30),
    河川 YESNO NOT NULL DEFAULT 0,
    ダム湖 YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (環境エリア区分コード)
);

-- 植物プランクトンの計数方法。
CREATE TABLE 計数方法マスタ (
    計数方法コード INTEGER NOT NULL,
    計数方法 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (計数方法コード)
);

-- 採水法の採取層。
CREATE TABLE 採取層マスタ (
    採取層コード INTEGER NOT NULL,
    採取層 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (採取層コード)
);

-- 両生類・爬虫類・哺乳類のトラップの種類。5件目はコード99「その他」（名称を伴う）。
CREATE TABLE 両爬哺トラップ種類マスタ (
    トラップ種類コード SMALLINT NOT NULL,
    トラップ種類 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (トラップ種類コード)
);

-- 鳥類のダム湖面上の位置。
CREATE TABLE ダム湖面位置マスタ (
    ダム湖面位置コード SMALLINT NOT NULL,
    ダム湖面位置 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (ダム湖面位置コード)
);
