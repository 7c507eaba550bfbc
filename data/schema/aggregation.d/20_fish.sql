-- Aggregation copies of the fish survey (both editions).
-- Rows are overwritten in place by every run: keys are plain integers, indexes
-- are never unique.

-- 魚類時期設定: copy of T_魚類時期設定; names: 季節.
CREATE TABLE "T_魚類時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255),
    "時期" TEXT(255),
    "選定根拠" TEXT(255),
    "季節" TEXT(255)
);
CREATE INDEX "IX_魚類時期設定_業務コード_調査回" ON "T_魚類時期設定" ("業務コード", "調査回");

-- 魚類時期設定（ダム湖）: copy of T_魚類時期設定_ダム湖; names: 季節.
CREATE TABLE "T_魚類時期設定_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節その他" TEXT(20),
    "時期" TEXT(80),
    "選定根拠" LONGTEXT,
    "季節" TEXT(255)
);
CREATE INDEX "IX_魚類時期設定_ダム湖_業務コード_調査回" ON "T_魚類時期設定_ダム湖" ("業務コード", "調査回");

-- 魚類調査方法（計画）: copy of T_魚類方法; names: 調査方法.
CREATE TABLE "T_魚類調査方法" (
    "業務コード" INTEGER NOT NULL,
    "魚類調査方法コード" INTEGER,
    "規格" TEXT(255),
    "特記事項" TEXT(255),
    "地区番号" TEXT(255),
    "調査回" TEXT(255),
    "整列番号" INTEGER,
    "調査方法" TEXT(255)
);
CREATE INDEX "IX_魚類調査方法_業務コード" ON "T_魚類調査方法" ("業務コード");

-- 漁業実態調査整理１: copy of T_漁業実態調査整理1.
CREATE TABLE "T_漁業実態調査整理1" (
    "業務コード" INTEGER NOT NULL,
    "整理番号" INTEGER,
    "協同組合名" TEXT(255),
    "所在地" TEXT(255),
    "代表者名" TEXT(255),
    "共同漁場番号" TEXT(255),
    "漁業権設定期間1" DATETIME,
    "漁業権設定期間2" DATETIME,
    "設定区間" TEXT(255),
    "特記事項" LONGTEXT,
    "文献聞き取り先1" TEXT(255),
    "文献聞き取り先2" TEXT(255),
    "文献聞き取り先3" TEXT(255),
    "文献聞き取り先4" TEXT(255),
    "文献聞き取り先5" TEXT(255)
);
CREATE INDEX "IX_漁業実態調査整理1_業務コード" ON "T_漁業実態調査整理1" ("業務コード");

-- 漁業実態調査整理２: copy of T_漁業実態調査整理2.
CREATE TABLE "T_漁業実態調査整理2" (
    "業務コード" INTEGER NOT NULL,
    "整理番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "魚介類名" TEXT(255),
    "入力順1" INTEGER,
    "整列番号" INTEGER,
    "年度" INTEGER,
    "漁獲量" DOUBLE,
    "卵放流" DOUBLE,
    "稚魚放流" DOUBLE,
    "成魚放流" DOUBLE,
    "単位1" INTEGER,
    "単位2" INTEGER,
    "単位3" INTEGER,
    "単位4" INTEGER,
    "その他1" TEXT(255),
    "その他2" TEXT(255),
    "その他3" TEXT(255),
    "その他4" TEXT(255),
    "種苗産地" TEXT(255),
    "備考" TEXT(255)
);
CREATE INDEX "IX_漁業実態調査整理2_業務コード" ON "T_漁業実態調査整理2" ("業務コード");

-- 魚類へい死一覧表: copy of T_魚類へい死一覧表; names: 河川名.
CREATE TABLE "T_魚類へい死一覧表" (
    "事例ID" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "発生日" TEXT(255),
    "河川コード" INTEGER,
    "市区町村名" TEXT(255),
    "場所名" TEXT(255),
    "距離1" SINGLE,
    "距離2" SINGLE,
    "へい死魚数" SMALLINT,
    "魚種" TEXT(255),
    "原因" TEXT(255),
    "河川名" TEXT(255)
);
CREATE INDEX "IX_魚類へい死一覧表_業務コード" ON "T_魚類へい死一覧表" ("業務コード");

-- 魚類放流産卵場所禁漁区間: copy of T_魚類放流産卵場所禁漁区間; names: 河川名.
CREATE TABLE "T_魚類放流産卵場所禁漁区間" (
    "放流産卵ID" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "河川コード" INTEGER,
    "距離" SINGLE,
    "放流場所" YESNO DEFAULT 0,
    "産卵場所" YESNO DEFAULT 0,
    "禁漁区間" YESNO DEFAULT 0,
    "文献聞き取り先" TEXT(255),
    "備考" TEXT(255),
    "入力順1" INTEGER,
    "河川名" TEXT(255)
);
CREATE INDEX "IX_魚類放流産卵場所禁漁区間_業務コード" ON "T_魚類放流産卵場所禁漁区間" ("業務コード");

-- 回遊性魚類の遡上降河: copy of T_回遊性魚類の遡上降河.
CREATE TABLE "T_回遊性魚類の遡上降河" (
    "遡上降河ID" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "遡上時期" TEXT(255),
    "遡上時の全長" TEXT(255),
    "降河時期" TEXT(255),
    "降河時の全長" TEXT(255),
    "活動時間帯" TEXT(255),
    "備考" TEXT(255),
    "文献聞き取り" TEXT(255)
);
CREATE INDEX "IX_回遊性魚類の遡上降河_業務コード" ON "T_回遊性魚類の遡上降河" ("業務コード");

-- 漁業遊漁実態及び主要魚種総括図: copy of T_漁業遊漁実態及び主要魚種総括図.
CREATE TABLE "T_漁業遊漁実態及び主要魚種総括図" (
    "業務コード" INTEGER NOT NULL,
    "ファイル名" TEXT(25)
);
CREATE INDEX "IX_漁業遊漁実態及び主要魚種総括図_業務コード" ON "T_漁業遊漁実態及び主要魚種総括図" ("業務コード");

-- 魚類調査地区: copy of T_魚類調査地区; names: 河川名, ダム湖環境エリア区分名, セグメント区分, 河川形態.
CREATE TABLE "T_魚類地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "河川環境縦断区分" INTEGER,
    "河川コード" INTEGER,
    "地区番号" TEXT(50),
    "地区名" TEXT(50),
    "総合調査地区" SMALLINT,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "河床勾配" INTEGER,
    "セグメント区分コード" SMALLINT,
    "セグメント区分その他" TEXT(20),
    "感潮の有無" SMALLINT,
    "汽水域の有無" SMALLINT,
    "河川形態コード" SMALLINT,
    "河川形態その他" TEXT(20),
    "選定根拠" LONGTEXT,
    "特徴" LONGTEXT,
    "前回対応" LONGTEXT,
    "全体対応" LONGTEXT,
    "Flag" INTEGER,
    "河川名" TEXT(255),
    "ダム湖環境エリア区分名" TEXT(255),
    "セグメント区分" TEXT(255),
    "河川形態" TEXT(255)
);
CREATE INDEX "IX_魚類地区_業務コード_調査地区" ON "T_魚類地区" ("業務コード", "調査地区");

-- 魚類調査回: copy of T_魚類調査回; names: 季節.
CREATE TABLE "T_魚類回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節" TEXT(255)
);
CREATE INDEX "IX_魚類回_業務コード_調査地区_調査回" ON "T_魚類回" ("業務コード", "調査地区", "調査回");

-- 魚類調査回（ダム湖）: copy of T_魚類調査回_ダム湖; names: 季節, 天候, 風の状況, 河床材料.
CREATE TABLE "T_魚類回_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "調査時刻1" TEXT(5),
    "調査時刻2" TEXT(5),
    "気温" DOUBLE,
    "天候コード" SMALLINT,
    "天候その他" TEXT(255),
    "風の状況コード" SMALLINT,
    "風の状況その他" TEXT(255),
    "特記事項" LONGTEXT,
    "水深" DOUBLE,
    "透明度" DOUBLE,
    "pH" DOUBLE,
    "河床材料コード" INTEGER,
    "季節" TEXT(255),
    "天候" TEXT(255),
    "風の状況" TEXT(255),
    "河床材料" TEXT(255)
);
CREATE INDEX "IX_魚類回_ダム湖_業務コード_調査地区_調査回" ON "T_魚類回_ダム湖" ("業務コード", "調査地区", "調査回");

-- 魚類調査回状況（ダム湖）: copy of T_魚類調査回状況.
CREATE TABLE "T_魚類調査回状況" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "水温" DOUBLE,
    "水深" DOUBLE,
    "整列番号" INTEGER
);
CREATE INDEX "IX_魚類調査回状況_業務コード_調査地区_調査回" ON "T_魚類調査回状況" ("業務コード", "調査地区", "調査回");

-- 魚類調査箇所: copy of T_魚類調査箇所; names: 水域環境区分, 河床材料, 礫の状態, 天候, 風の状況.
CREATE TABLE "T_魚類箇所" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "GISリンクキー" TEXT(255),
    "河床材料コード" SMALLINT,
    "水深" DOUBLE,
    "水域環境区分コード" SMALLINT,
    "水域環境区分その他" TEXT(255),
    "礫の状態コード" SMALLINT,
    "礫の状態その他" TEXT(255),
    "水温" DOUBLE,
    "流速1" DOUBLE,
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "調査時刻1" TEXT(5),
    "調査時刻2" TEXT(5),
    "天候コード" SMALLINT,
    "天候その他" TEXT(255),
    "特記事項" LONGTEXT,
    "水際の状況101" TEXT(255),
    "水際の状況102" TEXT(255),
    "水際の状況103" TEXT(255),
    "水際の状況104" TEXT(255),
    "水際の状況105" TEXT(255),
    "水際の状況106" TEXT(255),
    "水際の状況107" TEXT(255),
    "水際の状況108" TEXT(255),
    "水際の状況109" TEXT(255),
    "水際の状況110" TEXT(255),
    "水際の状況111" TEXT(255),
    "水際の状況112" TEXT(255),
    "水際の状況113" TEXT(255),
    "水際の状況114" TEXT(255),
    "水際の状況115" TEXT(255),
    "水際の状況116" TEXT(255),
    "水際の状況117" TEXT(255),
    "水際の状況118" TEXT(255),
    "水際の状況119" TEXT(255),
    "水際の状況120" TEXT(255),
    "水際の状況121" TEXT(255),
    "水際の状況122" TEXT(255),
    "水際の状況123" TEXT(255),
    "水際の状況124" TEXT(255),
    "水際の状況125" TEXT(255),
    "水際の状況126" TEXT(255),
    "水際の状況127" TEXT(255),
    "水際の状況128" TEXT(255),
    "水際の状況129" TEXT(255),
    "気温" DOUBLE,
    "風の状況コード" INTEGER,
    "風の状況その他" TEXT(255),
    "水域環境区分" TEXT(255),
    "河床材料" TEXT(255),
    "礫の状態" TEXT(255),
    "天候" TEXT(255),
    "風の状況" TEXT(255)
);
CREATE INDEX "IX_魚類箇所_業務コード_調査地区_調査回" ON "T_魚類箇所" ("業務コード", "調査地区", "調査回");

-- 魚類調査箇所（ダム湖）: copy of T_魚類調査箇所_ダム湖.
CREATE TABLE "T_魚類箇所_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_魚類箇所_ダム湖_業務コード_調査地区_調査回" ON "T_魚類箇所_ダム湖" ("業務コード", "調査地区", "調査回");

-- 魚類調査方法: copy of T_魚類調査方法 with 業務コード, 調査地区, 調査回, 箇所番号 of T_魚類調査設定; names: 調査方法.
CREATE TABLE "T_魚類方法" (
    "方法ID" INTEGER,
    "調査設定ID" INTEGER,
    "魚類調査方法コード" SMALLINT,
    "捕獲方法" TEXT(255),
    "整列番号" SMALLINT,
    "規格1" TEXT(255),
    "規格2" TEXT(255),
    "規格3" TEXT(255),
    "規格4" TEXT(255),
    "規格5" TEXT(255),
    "規格6" TEXT(255),
    "規格_数1" TEXT(255),
    "規格_数2" TEXT(255),
    "規格_数3" DOUBLE,
    "規格_数4" DOUBLE,
    "規格_数5" DOUBLE,
    "規格_数6" DOUBLE,
    "努力量1" TEXT(255),
    "努力量2" TEXT(255),
    "努力量_数1" DOUBLE,
    "努力量_数2" DOUBLE,
    "備考" TEXT(255),
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "調査方法" TEXT(255)
);
CREATE INDEX "IX_魚類方法_業務コード_調査地区_調査回" ON "T_魚類方法" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_魚類方法_調査設定ID" ON "T_魚類方法" ("調査設定ID");

-- 魚類調査方法（ダム湖）: copy of T_魚類調査方法_ダム湖 with 業務コード, 調査地区, 調査回, 箇所番号 of T_魚類調査設定; names: 調査方法.
CREATE TABLE "T_魚類方法_ダム湖" (
    "方法ID" INTEGER,
    "調査設定ID" INTEGER,
    "魚類調査方法コード" SMALLINT,
    "捕獲方法" TEXT(255),
    "整列番号" SMALLINT,
    "規格1" TEXT(255),
    "規格2" TEXT(255),
    "規格3" TEXT(255),
    "規格4" TEXT(255),
    "規格5" TEXT(255),
    "規格6" TEXT(255),
    "規格_数1" TEXT(255),
    "規格_数2" TEXT(255),
    "規格_数3" DOUBLE,
    "規格_数4" DOUBLE,
    "規格_数5" DOUBLE,
    "規格_数6" DOUBLE,
    "努力量1" TEXT(255),
    "努力量2" TEXT(255),
    "努力量_数1" DOUBLE,
    "努力量_数2" DOUBLE,
    "備考" TEXT(255),
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "調査方法" TEXT(255)
);
CREATE INDEX "IX_魚類方法_ダム湖_業務コード_調査地区_調査回" ON "T_魚類方法_ダム湖" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_魚類方法_ダム湖_調査設定ID" ON "T_魚類方法_ダム湖" ("調査設定ID");

-- 魚類調査結果: copy of T_魚類調査結果 with 業務コード, 調査地区, 調査回, 箇所番号 of T_魚類調査設定; names: 魚類生活型.
CREATE TABLE "T_魚類結果" (
    "調査設定ID" INTEGER,
    "方法ID" INTEGER,
    "種名" TEXT(255),
    "魚類生活型コード" SMALLINT,
    "個体数" INTEGER,
    "最大長" DOUBLE,
    "最小長" DOUBLE,
    "写真" YESNO DEFAULT 0,
    "標本" YESNO DEFAULT 0,
    "目視観察" YESNO DEFAULT 0,
    "入力順2" SMALLINT,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "備考" TEXT(255),
    "GISリンクキー" TEXT(255),
    "入力順1" INTEGER,
    "入力順3" INTEGER DEFAULT 0,
    "重要種No" INTEGER,
    "外来種No" TEXT(255),
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "魚類生活型" TEXT(255)
);
CREATE INDEX "IX_魚類結果_業務コード_調査地区_調査回" ON "T_魚類結果" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_魚類結果_調査設定ID" ON "T_魚類結果" ("調査設定ID");

-- 魚類調査結果（ダム湖）: copy of T_魚類調査結果_ダム湖 with 業務コード, 調査地区, 調査回, 箇所番号 of T_魚類調査設定; names: 魚類生活型.
CREATE TABLE "T_魚類結果_ダム湖" (
    "調査設定ID" INTEGER,
    "方法ID" INTEGER,
    "種名" TEXT(255),
    "魚類生活型コード" SMALLINT,
    "個体数" INTEGER,
    "最大長" DOUBLE,
    "最小長" DOUBLE,
    "写真" YESNO DEFAULT 0,
    "標本" YESNO DEFAULT 0,
    "目視観察" YESNO DEFAULT 0,
    "入力順2" SMALLINT,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "備考" TEXT(255),
    "GISリンクキー" TEXT(255),
    "入力順1" INTEGER,
    "入力順3" INTEGER DEFAULT 0,
    "重要種No" INTEGER,
    "外来種No" TEXT(255),
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "魚類生活型" TEXT(255)
);
CREATE INDEX "IX_魚類結果_ダム湖_業務コード_調査地区_調査回" ON "T_魚類結果_ダム湖" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_魚類結果_ダム湖_調査設定ID" ON "T_魚類結果_ダム湖" ("調査設定ID");

-- 魚類標本管理表: copy of T_魚類標本管理表; names: 河川名.
CREATE TABLE "T_魚類標本管理表" (
    "標本ID" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "保管番号" TEXT(255),
    "標本番号" TEXT(255),
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "地区番号" TEXT(255),
    "調査地区" INTEGER,
    "河川コード" INTEGER,
    "採集地の地名" TEXT(255),
    "緯度" TEXT(255),
    "経度" TEXT(255),
    "採集年月日1" DATETIME,
    "採集年月日2" DATETIME,
    "個体数" INTEGER,
    "雌" INTEGER,
    "雄" INTEGER,
    "採集者氏名" TEXT(255),
    "採集者所属" TEXT(255),
    "同定者氏名" TEXT(255),
    "同定者所属" TEXT(255),
    "同定年月日1" DATETIME,
    "同定年月日2" DATETIME,
    "備考" TEXT(255),
    "標本の形式" TEXT(255),
    "河川名" TEXT(255)
);
CREATE INDEX "IX_魚類標本管理表_業務コード_調査地区" ON "T_魚類標本管理表" ("業務コード", "調査地区");

-- ---- Confirmation-status lists ----
-- A taxon's result rows found without a scan (the life-form look-up per
-- taxon, the lists' tallies).
CREATE INDEX "IX_魚類結果_業務コード_種" ON "T_魚類結果" ("業務コード", "目録階層コード", "種コード");
-- Fish results of river-type districts in the environment class of their
-- spot, with the method's code and the district's river and division
-- (numbers never Null).
CREATE VIEW "Q_魚類_調査結果_2" AS
SELECT r."業務コード", r."目録階層コード", r."種コード", r."種名", r."調査地区", r."調査回", r."箇所番号",
       COALESCE(m."魚類調査方法コード", 0) AS "魚類調査方法コード",
       COALESCE(r."個体数", 0) AS "個体数",
       COALESCE(r."最大長", 0) AS "最大長",
       COALESCE(r."最小長", 0) AS "最小長",
       COALESCE(s."水域環境区分コード", 0) AS "水域環境区分コード",
       COALESCE(s."水域環境区分", '') AS "水域環境区分",
       COALESCE(s."水域環境区分その他", '') AS "水域環境区分その他",
       COALESCE(d."河川環境縦断区分", 0) AS "河川環境縦断区分",
       COALESCE(d."河川コード", 0) AS "河川コード"
FROM "T_魚類結果" r
INNER JOIN "T_魚類箇所" s ON s."業務コード" = r."業務コード" AND s."調査地区" = r."調査地区" AND s."調査回" = r."調査回"
                          AND s."箇所番号" = r."箇所番号"
LEFT JOIN "T_魚類方法" m ON m."方法ID" = r."方法ID"
LEFT JOIN "T_魚類地区" d ON d."業務コード" = r."業務コード" AND d."調査地区" = r."調査地区";

-- Fish results of the reservoir's lake districts: the lake round in 調査回,
-- the lake method in 魚類調査方法コード.
CREATE VIEW "Q_魚類_調査結果_ダム湖" AS
SELECT r."業務コード", r."目録階層コード", r."種コード", r."種名", r."調査地区", r."調査回", r."箇所番号",
       COALESCE(m."魚類調査方法コード", 0) AS "魚類調査方法コード",
       COALESCE(r."個体数", 0) AS "個体数",
       COALESCE(r."最大長", 0) AS "最大長",
       COALESCE(r."最小長", 0) AS "最小長",
       COALESCE(d."河川環境縦断区分", 0) AS "河川環境縦断区分",
       COALESCE(d."河川コード", 0) AS "河川コード"
FROM "T_魚類結果_ダム湖" r
LEFT JOIN "T_魚類方法_ダム湖" m ON m."方法ID" = r."方法ID"
LEFT JOIN "T_魚類地区" d ON d."業務コード" = r."業務コード" AND d."調査地区" = r."調査地区";

-- The detail cells of the dam edition's list: each district, round and
-- environment class of a river-type district's spots, and each lake round of
-- a reservoir district (its class the reservoir area, 999).
CREATE VIEW "Q_魚類_確認状況_ダム湖" AS
SELECT DISTINCT s."業務コード", s."調査地区", d."地区番号", 0 AS "Flag", s."調査回", COALESCE(k."季節", '') AS "季節",
       0 AS "ダム調査回", '' AS "ダム季節",
       COALESCE(s."水域環境区分コード", 0) AS "水域環境区分コード", COALESCE(s."水域環境区分", '') AS "水域環境区分",
       COALESCE(s."水域環境区分その他", '') AS "水域環境区分その他"
FROM "T_魚類箇所" s
INNER JOIN "T_魚類地区" d ON d."業務コード" = s."業務コード" AND d."調査地区" = s."調査地区" AND COALESCE(d."Flag", 0) = 0
LEFT JOIN "T_魚類回" k ON k."業務コード" = s."業務コード" AND k."調査地区" = s."調査地区" AND k."調査回" = s."調査回"
UNION
SELECT DISTINCT k."業務コード", k."調査地区", d."地区番号", d."Flag", 0, '', k."調査回", COALESCE(k."季節", ''),
       999, 'ダム湖域', ''
FROM "T_魚類回_ダム湖" k
INNER JOIN "T_魚類地区" d ON d."業務コード" = k."業務コード" AND d."調査地区" = k."調査地区" AND COALESCE(d."Flag", 0) <> 0;

-- The detail cells of the per-district list by season, spot and method: a
-- river-type district's round, class and method (調査回, 水域環境区分コード,
-- 魚類調査方法コード), a reservoir district's lake round and method (ダム…).
CREATE VIEW "Q_魚類_確認状況2_2_ダム湖" AS
SELECT DISTINCT m."業務コード", m."調査地区", m."調査回", COALESCE(k."季節", '') AS "季節",
       COALESCE(s."水域環境区分コード", 0) AS "水域環境区分コード", COALESCE(s."水域環境区分", '') AS "水域環境区分",
       COALESCE(s."水域環境区分その他", '') AS "水域環境区分その他",
       COALESCE(m."魚類調査方法コード", 0) AS "魚類調査方法コード", COALESCE(m."調査方法", '') AS "調査方法",
       0 AS "ダム調査回", '' AS "ダム季節", 0 AS "ダム調査方法コード", '' AS "ダム調査方法"
FROM "T_魚類方法" m
INNER JOIN "T_魚類箇所" s ON s."業務コード" = m."業務コード" AND s."調査地区" = m."調査地区" AND s."調査回" = m."調査回"
                          AND s."箇所番号" = m."箇所番号"
LEFT JOIN "T_魚類回" k ON k."業務コード" = m."業務コード" AND k."調査地区" = m."調査地区" AND k."調査回" = m."調査回"
UNION
SELECT DISTINCT m."業務コード", m."調査地区", 0, '', 0, '', '', 0, '',
       m."調査回", COALESCE(k."季節", ''), COALESCE(m."魚類調査方法コード", 0), COALESCE(m."調査方法", '')
FROM "T_魚類方法_ダム湖" m
LEFT JOIN "T_魚類回_ダム湖" k ON k."業務コード" = m."業務コード" AND k."調査地区" = m."調査地区" AND k."調査回" = m."調査回";

-- The fish results per taxon and cell (district, round, class, method):
-- individuals, the largest length and the smallest length above 0 (0 when
-- none); 水域環境区分名 the spot's free text when it has one.
CREATE VIEW "Q_魚類_調査結果_2_集計" AS
SELECT "業務コード", "目録階層コード", "種コード", "調査地区", "調査回", "水域環境区分コード",
       CASE WHEN "水域環境区分その他" <> '' THEN "水域環境区分その他" ELSE "水域環境区分" END AS "水域環境区分名",
       "魚類調査方法コード",
       Sum("個体数") AS "個体数の合計", Max("最大長") AS "最大長の最大",
       COALESCE(Min(NULLIF("最小長", 0)), 0) AS "最小長の最小"
FROM "Q_魚類_調査結果_2"
GROUP BY "業務コード", "目録階層コード", "種コード", "調査地区", "調査回", "水域環境区分コード",
         CASE WHEN "水域環境区分その他" <> '' THEN "水域環境区分その他" ELSE "水域環境区分" END, "魚類調査方法コード";

-- The same of the lake districts, in the reservoir area (999 "ダム湖域").
CREATE VIEW "Q_魚類_調査結果_ダム湖_集計" AS
SELECT "業務コード", "目録階層コード", "種コード", "調査地区", "調査回", 999 AS "水域環境区分コード",
       'ダム湖域' AS "水域環境区分名", "魚類調査方法コード",
       Sum("個体数") AS "個体数の合計", Max("最大長") AS "最大長の最大",
       COALESCE(Min(NULLIF("最小長", 0)), 0) AS "最小長の最小"
FROM "Q_魚類_調査結果_ダム湖"
GROUP BY "業務コード", "目録階層コード", "種コード", "調査地区", "調査回", "魚類調査方法コード";
