-- Code tables of the master database, read once at start-up into the in-memory code lists.
-- Rows: data/seed/master/<table>.csv. Code and flag columns never hold Null.

-- Survey groups 1-7; 河川Flag / ダムFlag: the group exists in the river / dam-reservoir edition (plankton: dam only).
CREATE TABLE 分野マスタ (
    分野コード SMALLINT NOT NULL,
    分野名L TEXT(50),
    分野名S TEXT(20),
    河川Flag YESNO NOT NULL DEFAULT 0,
    ダムFlag YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (分野コード)
);

-- Survey items: a group and its sub-item (システム使用種別コード; 3-2 is the environment base map).
-- The flags offer the item in the river / dam-reservoir edition.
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

-- Role of a project river: 1 main stem (the river drawn in the distribution charts), 2 tributary.
CREATE TABLE 河川区分マスタ (
    河川区分コード SMALLINT NOT NULL,
    河川区分名 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (河川区分コード)
);

-- Bank / position. Codes 1 and 2 are the left and right bank; the sixth entry, 99 "その他", takes a free text.
CREATE TABLE 左右岸マスタ (
    左右岸コード SMALLINT NOT NULL,
    左右岸 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (左右岸コード)
);

-- Presence answers: 1 yes, 0 no, 2 unknown.
CREATE TABLE 有無マスタ (
    有無コード SMALLINT NOT NULL,
    内容 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (有無コード)
);

-- River segment classes; the seventh entry, 99 "その他", takes a free text.
CREATE TABLE セグメント区分マスタ (
    セグメント区分コード SMALLINT NOT NULL,
    セグメント区分 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (セグメント区分コード)
);

-- River form classes; the ninth entry, 99 "その他", takes a free text.
CREATE TABLE 河川形態マスタ (
    河川形態コード SMALLINT NOT NULL,
    河川形態 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (河川形態コード)
);

-- Bed material of tidal flats; the sixth entry, 99 "その他", takes a free text.
CREATE TABLE 干潟の河床材料マスタ (
    干潟の河床材料コード SMALLINT NOT NULL,
    干潟の河床材料 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (干潟の河床材料コード)
);

-- Survey seasons. Codes up to 10 serve every group but birds: the first seven entries are the
-- ordinary seasons, then 9 "その他"; codes above 10 are the bird periods (99 "その他").
CREATE TABLE 季節マスタ (
    季節コード SMALLINT NOT NULL,
    季節 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (季節コード)
);

-- Weather; the sixth entry, 99 "その他", takes a free text.
CREATE TABLE 天候マスタ (
    天候コード SMALLINT NOT NULL,
    天候 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (天候コード)
);

-- Riverbed materials with their symbols; 利用_魚 … 利用_昆 offer a material to groups 1-6.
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

-- Riffle and pool types (benthic quadrats, base-map riverbed types). Entries flagged 利用_底 come first:
-- the benthic form maps its list position onto the whole table.
CREATE TABLE 水域環境区分河床型マスタ (
    水域環境河床型コード INTEGER NOT NULL,
    水域環境河床型 TEXT(30),
    利用_基図 YESNO NOT NULL DEFAULT 0,
    利用_底 YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (水域環境河床型コード)
);

-- State of the gravel; the fourth entry, 99 "その他", takes a free text.
CREATE TABLE 礫の状態マスタ (
    礫の状態コード SMALLINT NOT NULL,
    礫の状態 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (礫の状態コード)
);

-- Detailed environments of the qualitative benthic collection: 100-199 fresh water, 200-299 brackish water,
-- 121 and 211 the environments not listed. The two parent columns name the target environment class
-- (調査対象環境区分マスタ) of the river and of the dam-reservoir edition.
CREATE TABLE 底生環境区分 (
    底生環境区分コード SMALLINT NOT NULL,
    底生環境区分 TEXT(50) NOT NULL,
    調査対象環境区分コード INTEGER NOT NULL,
    調査対象環境区分コード_ダム INTEGER NOT NULL,
    備考 TEXT(255),
    PRIMARY KEY (底生環境区分コード)
);

-- Landform of a vegetation plot; 99 "その他" takes a free text.
CREATE TABLE 群落地形マスタ (
    群落地形コード SMALLINT NOT NULL,
    群落地形 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (群落地形コード)
);

-- Setting of a vegetation plot; 99 "その他" takes a free text.
CREATE TABLE 群落環境マスタ (
    群落環境コード SMALLINT NOT NULL,
    群落環境 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (群落環境コード)
);

-- Soil moisture of a vegetation plot; 99 "その他" takes a free text.
CREATE TABLE 群落土湿 (
    群落土湿コード SMALLINT NOT NULL,
    群落土湿 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (群落土湿コード)
);

-- Basic vegetation classes of the vegetation map with their legend colours (色R, 色G, 色B).
-- The codes run 1, 2, 3 … in table order: forms take a class's list position as its code.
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

-- Position of a bird sighting.
CREATE TABLE 鳥類位置マスタ (
    鳥類位置コード SMALLINT NOT NULL,
    鳥類位置 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (鳥類位置コード)
);

-- Breeding behaviour (groups other than birds).
CREATE TABLE 繁殖行動マスタ (
    繁殖行動コード SMALLINT NOT NULL,
    繁殖行動 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (繁殖行動コード)
);

-- Habitat types of trap placements; the entry forms list the 備考 texts.
CREATE TABLE 環境類型マスタ (
    環境類型コード SMALLINT NOT NULL,
    環境類型 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (環境類型コード)
);

-- Wind; the fifth entry, 99 "その他", takes a free text.
CREATE TABLE 風の状況マスタ (
    風の状況コード SMALLINT NOT NULL,
    風の状況 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (風の状況コード)
);

-- Sex. Codes run 0, 1, 2 in table order: the entry form stores the list position.
CREATE TABLE 性別マスタ (
    性別コード SMALLINT NOT NULL,
    性別 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (性別コード)
);

-- How a taxon was confirmed; 両, 爬, 哺 and 昆虫 offer an entry to amphibians, reptiles, mammals and insects.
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

-- Fishing methods. Codes equal the list positions: entries 1-15 are also used in reservoirs,
-- entry 16 only in rivers, entry 17 is 99 "その他". Codes 1, 4 and 14 take no gear description.
CREATE TABLE 魚類調査方法マスタ (
    魚類調査方法コード SMALLINT NOT NULL,
    魚類調査方法 TEXT(30),
    備考 TEXT(255),
    河川Flg YESNO NOT NULL DEFAULT 0,
    ダムFlg YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY (魚類調査方法コード)
);

-- Names of the gear specifications 1-6 and effort measures 1-2 per fishing method; 規格n型 marks a
-- specification whose value is text, which only specifications 1 and 2 may be (the method tables keep
-- the values of 3-6 as numbers). Rows in the order of the method list; entry 16 holds code 99.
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

-- Collection methods of terrestrial insects; 採集法1-4 mark hand collection, light trap, pitfall trap and
-- sighting. Code 3 (pitfall traps) is counted per vegetation class of its placements.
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

-- Bird protection and hunting areas. Codes run 0, 1, 2 … in table order: the entry form stores the list position.
CREATE TABLE 鳥類保護区分マスタ (
    鳥類保護区分コード SMALLINT NOT NULL,
    鳥類保護区分 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (鳥類保護区分コード)
);

-- Vegetation layers and their symbols.
CREATE TABLE 植生階層マスタ (
    植生階層コード SMALLINT NOT NULL,
    植生階層名 TEXT(20),
    記号 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (植生階層コード)
);

-- High / middle / low.
CREATE TABLE 高低マスタ (
    高低コード SMALLINT NOT NULL,
    高低 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (高低コード)
);

-- Kinds of bird colony sites.
CREATE TABLE 集団分布地マスタ (
    集団分布形態コード SMALLINT NOT NULL,
    集団分布形態 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (集団分布形態コード)
);

-- Density of vegetation.
CREATE TABLE 植生粗密マスタ (
    植生粗密コード SMALLINT NOT NULL,
    植生粗密 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (植生粗密コード)
);

-- Soil moisture.
CREATE TABLE 土壌湿り具合マスタ (
    土壌湿り具合コード SMALLINT NOT NULL,
    土壌湿り具合 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (土壌湿り具合コード)
);

-- How birds use a colony site.
CREATE TABLE 鳥類利用形態区分コード (
    鳥類利用形態区分コード SMALLINT NOT NULL,
    鳥類利用形態区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (鳥類利用形態区分コード)
);

-- Stretch in which a taxon was confirmed.
CREATE TABLE 確認区間マスタ (
    確認区間コード SMALLINT NOT NULL,
    確認区間 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (確認区間コード)
);

-- Benthic collection kinds: 1 qualitative, 2 quadrat (river), 3 fixed point (reservoir);
-- 河川Flag / ダム湖Flag: used in the river / dam-reservoir edition.
CREATE TABLE 底生調査区分マスタ (
    底生調査区分コード SMALLINT NOT NULL,
    底生調査区分 TEXT(20),
    備考 TEXT(255),
    河川Flag YESNO NOT NULL DEFAULT 0,
    ダム湖Flag YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY (底生調査区分コード)
);

-- Items of the river profile drawing; the first entry, "合流点", takes a bank.
CREATE TABLE 作図マスタ (
    作図コード SMALLINT NOT NULL,
    作図内容 TEXT(30) NOT NULL,
    備考 TEXT(255),
    PRIMARY KEY (作図コード)
);

-- Soil texture of a vegetation plot; the tenth entry, 99 "その他", takes a free text.
CREATE TABLE 群落土性 (
    群落土性コード SMALLINT NOT NULL,
    群落土性 TEXT(20) NOT NULL,
    備考 TEXT(255),
    PRIMARY KEY (群落土性コード)
);

-- Units of catch and stocking amounts; "その他" takes a free text.
CREATE TABLE 漁業実態調査単位マスタ (
    漁業単位コード SMALLINT NOT NULL,
    漁業単位 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (漁業単位コード)
);

-- Life types of fish.
CREATE TABLE 魚類生活型マスタ (
    魚類生活型コード SMALLINT NOT NULL,
    魚類生活型 TEXT(20) NOT NULL,
    備考 TEXT(255),
    PRIMARY KEY (魚類生活型コード)
);

-- State of what was found; 両, 爬 and 哺 offer an entry to amphibians, reptiles and mammals.
CREATE TABLE 観察内容状態マスタ (
    観察内容状態コード SMALLINT NOT NULL,
    観察内容状態 TEXT(20) NOT NULL,
    両 YESNO NOT NULL DEFAULT 0,
    爬 YESNO NOT NULL DEFAULT 0,
    哺 YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (観察内容状態コード)
);

-- Survey techniques for amphibians, reptiles and mammals.
CREATE TABLE 調査手法マスタ (
    調査手法コード SMALLINT NOT NULL,
    調査手法 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (調査手法コード)
);

-- Amphibians, reptiles, mammals (code = list position + 1).
CREATE TABLE 両爬哺分類マスタ (
    両爬哺分類コード SMALLINT NOT NULL,
    両爬哺分類 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (両爬哺分類コード)
);

-- Where a field sign was observed. Codes run 0, 1, 2 in table order: the entry form stores the list position.
CREATE TABLE 堤外地_堤内地の状況マスタ (
    観察状況コード SMALLINT NOT NULL,
    観察状況 TEXT(20) NOT NULL,
    備考 TEXT(255),
    PRIMARY KEY (観察状況コード)
);

-- Levee classes of a stretch.
CREATE TABLE 堤防区分マスタ (
    堤防区分コード SMALLINT NOT NULL,
    堤防区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (堤防区分コード)
);

-- How a species was confirmed in the field; 魚類 … 昆虫 offer an entry to groups 1-6.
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

-- Photo categories; the third entry, "確認種", takes a species name.
CREATE TABLE 写真区分マスタ (
    写真区分コード SMALLINT NOT NULL,
    写真区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (写真区分コード)
);

-- Bird census methods; 河川フラグ / ダムフラグ offer a method in the river / dam-reservoir edition.
-- The second entry is "集団分布地調査" (the river edition checks the usage types at that position).
CREATE TABLE 鳥類調査方法マスタ (
    鳥類調査方法コード SMALLINT NOT NULL,
    鳥類調査方法 TEXT(30),
    備考 TEXT(255),
    河川フラグ YESNO NOT NULL DEFAULT 0,
    ダムフラグ YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY (鳥類調査方法コード)
);

-- Means of travel during a survey.
CREATE TABLE 手段マスタ (
    手段コード SMALLINT NOT NULL,
    手段 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (手段コード)
);

-- Bird age classes; the result form lists the 備考 abbreviations.
CREATE TABLE 鳥類年齢マスタ (
    年齢コード SMALLINT NOT NULL,
    年齢 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (年齢コード)
);

-- Kinds of designation of important species.
CREATE TABLE 特定種指定区分マスタ (
    特定種指定区分コード SMALLINT NOT NULL,
    特定種指定区分 TEXT(50),
    備考 TEXT(255),
    PRIMARY KEY (特定種指定区分コード)
);

-- Alien species categories with their short names; 魚 … 昆 offer a category to groups 1-6.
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

-- Kinds of survey.
CREATE TABLE 区分マスタ (
    区分コード SMALLINT NOT NULL,
    区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (区分コード)
);

-- Roles of survey staff, listed in 整列番号 order.
CREATE TABLE 調査者区分マスタ (
    区分コード SMALLINT NOT NULL,
    区分名 TEXT(20),
    備考 TEXT(255),
    整列番号 INTEGER NOT NULL,
    PRIMARY KEY (区分コード)
);

-- Kinds of revetments and groynes; 護岸 / 水制 put a kind on the revetment / groyne list.
CREATE TABLE 護岸水制種別マスタ (
    種別コード SMALLINT NOT NULL,
    種別 TEXT(30),
    護岸 YESNO NOT NULL DEFAULT 0,
    水制 YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (種別コード)
);

-- Target environment classes of water areas: 1000-4999 fresh water, 5000-5999 brackish water.
-- 利用_底 / 利用_魚: benthic / fish survey of the river edition; 利用_ダム魚 / 利用_ダム底河: fish / river benthic
-- survey of the dam-reservoir edition; 利用_基図: environment base map. 4040 is the fish survey's "その他"
-- (the sixth fish entry, with a free text); 4010-4030 are older classes kept for data already entered.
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

-- Breeding behaviour of birds.
CREATE TABLE 鳥類繁殖行動マスタ (
    繁殖行動コード SMALLINT NOT NULL,
    繁殖行動 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (繁殖行動コード)
);

-- Plankton collection methods.
CREATE TABLE プランクトン採集方法マスタ (
    採集方法コード SMALLINT NOT NULL,
    採集方法 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (採集方法コード)
);

-- Plankton kinds: 1 phytoplankton, 0 zooplankton.
CREATE TABLE プランクトン分類マスタ (
    プランクトン分類コード SMALLINT NOT NULL,
    プランクトン分類 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (プランクトン分類コード)
);

-- Water colour.
CREATE TABLE 水色マスタ (
    水色コード SMALLINT NOT NULL,
    水色 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (水色コード)
);

-- Bird survey spot classes (調査箇所S short, 調査箇所L long name); the first entry serves line censuses only.
CREATE TABLE 調査箇所区分マスタ (
    箇所コード SMALLINT NOT NULL,
    調査箇所S TEXT(20),
    調査箇所L TEXT(50),
    備考 TEXT(255),
    PRIMARY KEY (箇所コード)
);

-- Where a bird was confirmed.
CREATE TABLE 確認位置区分マスタ (
    確認位置コード SMALLINT NOT NULL,
    確認位置区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (確認位置コード)
);

-- Bottom sediment of reservoirs; the third entry ("礫") takes a grain size, the seventh (99 "その他") a free text.
CREATE TABLE 底質の性状マスタ (
    底質の性状コード SMALLINT NOT NULL,
    底質の性状 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (底質の性状コード)
);

-- Environments of the qualitative benthic collection in reservoirs (codes below 1000; "その他" takes a free text).
CREATE TABLE 底生環境区分マスタ_ダム湖 (
    底生環境区分コード SMALLINT NOT NULL,
    底生環境区分_ダム湖 TEXT(50),
    備考 TEXT(255),
    PRIMARY KEY (底生環境区分コード)
);

-- Fixed-point benthic collection gear in reservoirs; "その他" takes a free text.
CREATE TABLE 底生採集方法マスタ (
    底生採集方法コード SMALLINT NOT NULL,
    底生採集方法 TEXT(50),
    備考 TEXT(255),
    PRIMARY KEY (底生採集方法コード)
);

-- Classes of crossing structures with their abbreviations.
CREATE TABLE 河川横断工作物分類マスタ (
    分類コード SMALLINT NOT NULL,
    分類 TEXT(30),
    略号 TEXT(10),
    備考 TEXT(255),
    PRIMARY KEY (分類コード)
);

-- Revetment positions at the water's edge.
CREATE TABLE 水際部マスタ (
    水際部コード SMALLINT NOT NULL,
    水際部 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (水際部コード)
);

-- Slope of the water's edge.
CREATE TABLE 水際の勾配マスタ (
    勾配区分コード SMALLINT NOT NULL,
    勾配区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (勾配区分コード)
);

-- Substrate at the water's edge.
CREATE TABLE 水際部の状況区分_基質マスタ (
    水際部コード SMALLINT NOT NULL,
    状況区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (水際部コード)
);

-- Vegetation at the water's edge.
CREATE TABLE 水際部の状況区分_植生マスタ (
    水際部コード SMALLINT NOT NULL,
    状況区分 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (水際部コード)
);

-- Environment areas of a dam reservoir; 河川 / ダム湖: used for river-type / lake-type districts.
-- No bank is entered for the first two entries.
CREATE TABLE ダム湖環境エリア区分マスタ (
    環境エリア区分コード INTEGER NOT NULL,
    環境エリア区分 TEXT(30),
    河川 YESNO NOT NULL DEFAULT 0,
    ダム湖 YESNO NOT NULL DEFAULT 0,
    備考 TEXT(255),
    PRIMARY KEY (環境エリア区分コード)
);

-- Counting units of phytoplankton.
CREATE TABLE 計数方法マスタ (
    計数方法コード INTEGER NOT NULL,
    計数方法 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (計数方法コード)
);

-- Sampled water layers of the water-sampling method.
CREATE TABLE 採取層マスタ (
    採取層コード INTEGER NOT NULL,
    採取層 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (採取層コード)
);

-- Trap kinds for amphibians, reptiles and mammals; the fifth entry, 99 "その他", takes a name.
CREATE TABLE 両爬哺トラップ種類マスタ (
    トラップ種類コード SMALLINT NOT NULL,
    トラップ種類 TEXT(30),
    備考 TEXT(255),
    PRIMARY KEY (トラップ種類コード)
);

-- Position on the reservoir surface (birds).
CREATE TABLE ダム湖面位置マスタ (
    ダム湖面位置コード SMALLINT NOT NULL,
    ダム湖面位置 TEXT(20),
    備考 TEXT(255),
    PRIMARY KEY (ダム湖面位置コード)
);
