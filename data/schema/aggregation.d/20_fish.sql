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

-- 漁業実態調査整理２: copy of T_漁業実態調査整理2; names: 単位名1-4 (漁業実態調査単位マスタ).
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
    "備考" TEXT(255),
    "単位名1" TEXT(255),
    "単位名2" TEXT(255),
    "単位名3" TEXT(255),
    "単位名4" TEXT(255)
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
-- the result sheets join each result row to its method by 方法ID
CREATE INDEX "IX_魚類方法_方法ID" ON "T_魚類方法" ("方法ID");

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
CREATE INDEX "IX_魚類方法_ダム湖_方法ID" ON "T_魚類方法_ダム湖" ("方法ID");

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

-- ---------------------------------------------------------------------------
-- Saved queries the sheet editing of the fish survey reads (one row per
-- report row; code columns with -1 read as Null, counted columns never Null).
-- ---------------------------------------------------------------------------


-- Field survey sheet 1: the districts (river edition: all; dam edition: the
-- river-type districts in _河川域, the lake districts in （ダム湖）_1).
-- 汽水域の有無 goes as stored: a box never chosen (-1) prints nothing on the
-- sheets, where one chosen as 0 prints 無. The dam edition's district views
-- (_河川域, （ダム湖）_1) give -1 as none instead: that edition's survey data
-- file set does not carry the fish districts' 汽水域の有無 (エクスポート出力
-- フィールド), so an imported set holds none, and a sheet must print the same
-- before and after the exchange.
CREATE VIEW "Q_魚類_現地調査票1" AS
SELECT D."業務コード", D."調査地区", D."地区番号", D."地区名", D."距離1", D."距離2", D."総合調査地区", D."河床勾配",
       D."セグメント区分", D."セグメント区分その他", NULLIF(D."セグメント区分コード", -1) AS "セグメント区分コード",
       NULLIF(D."感潮の有無", -1) AS "感潮の有無", D."汽水域の有無",
       D."河川形態", D."河川形態その他", NULLIF(D."河川形態コード", -1) AS "河川形態コード", D."Flag",
       D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分"
FROM "T_魚類地区" AS D;

CREATE VIEW "Q_魚類_現地調査票1_河川域" AS
SELECT D."業務コード", D."調査地区", D."地区番号", D."地区名", D."距離1", D."距離2", D."総合調査地区", D."河床勾配",
       D."セグメント区分", D."セグメント区分その他", NULLIF(D."セグメント区分コード", -1) AS "セグメント区分コード",
       NULLIF(D."感潮の有無", -1) AS "感潮の有無", NULLIF(D."汽水域の有無", -1) AS "汽水域の有無",
       D."河川形態", D."河川形態その他", NULLIF(D."河川形態コード", -1) AS "河川形態コード", D."Flag",
       D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分"
FROM "T_魚類地区" AS D WHERE Coalesce(D."Flag", 0) = 0;

CREATE VIEW "Q_魚類_現地調査票1_2（ダム湖）_1" AS
SELECT D."業務コード", D."調査地区", D."地区番号", D."地区名", D."距離1", D."距離2", D."総合調査地区", D."河床勾配",
       D."セグメント区分", D."セグメント区分その他", NULLIF(D."セグメント区分コード", -1) AS "セグメント区分コード",
       NULLIF(D."感潮の有無", -1) AS "感潮の有無", NULLIF(D."汽水域の有無", -1) AS "汽水域の有無",
       D."河川形態", D."河川形態その他", NULLIF(D."河川形態コード", -1) AS "河川形態コード", D."Flag"
FROM "T_魚類地区" AS D WHERE D."Flag" = 1;

-- Sheet 3: the spots of the rounds with the round's season (its code, and the
-- period's other text by 調査回), the air temperature and the wind.
CREATE VIEW "Q_魚類_現地調査票3" AS
SELECT S."業務コード", S."調査地区", S."調査回", S."箇所番号", R."季節", S."調査年月日1", S."調査年月日2",
       CASE WHEN length(S."調査時刻1") = 5 THEN S."調査時刻1" || ':00' ELSE S."調査時刻1" END AS "調査時刻1",
       CASE WHEN length(S."調査時刻2") = 5 THEN S."調査時刻2" || ':00' ELSE S."調査時刻2" END AS "調査時刻2",
       S."天候", S."天候その他", NULLIF(S."天候コード", -1) AS "天候コード", S."特記事項",
       S."水域環境区分", S."水域環境区分その他", NULLIF(S."水域環境区分コード", -1) AS "水域環境区分コード", S."流速1", S."河床材料",
       S."礫の状態", S."礫の状態その他", NULLIF(S."礫の状態コード", -1) AS "礫の状態コード", S."水深", S."水温",
       S."水際の状況101",
       S."水際の状況102",
       S."水際の状況103",
       S."水際の状況104",
       S."水際の状況105",
       S."水際の状況106",
       S."水際の状況107",
       S."水際の状況108",
       S."水際の状況109",
       S."水際の状況110",
       S."水際の状況111",
       S."水際の状況112",
       S."水際の状況113",
       S."水際の状況114",
       S."水際の状況115",
       S."水際の状況116",
       S."水際の状況117",
       S."水際の状況118",
       S."水際の状況119",
       S."水際の状況120",
       S."水際の状況121",
       S."水際の状況122",
       S."水際の状況123",
       S."水際の状況124",
       S."水際の状況125",
       S."水際の状況126",
       S."水際の状況127",
       S."水際の状況128",
       S."水際の状況129",
       P."季節その他", NULLIF(R."季節コード", -1) AS "季節コード", S."気温",
       S."風の状況", S."風の状況その他", NULLIF(S."風の状況コード", -1) AS "風の状況コード"
FROM "T_魚類箇所" AS S
LEFT JOIN "T_魚類回" AS R ON R."業務コード" = S."業務コード" AND R."調査地区" = S."調査地区" AND R."調査回" = S."調査回"
LEFT JOIN "T_魚類時期設定" AS P ON P."業務コード" = S."業務コード" AND P."調査回" = S."調査回"
LEFT JOIN "T_魚類地区" AS D ON D."業務コード" = S."業務コード" AND D."調査地区" = S."調査地区";

CREATE VIEW "Q_魚類_現地調査票3_河川域" AS
SELECT S."業務コード", S."調査地区", S."調査回", S."箇所番号", R."季節", S."調査年月日1", S."調査年月日2",
       CASE WHEN length(S."調査時刻1") = 5 THEN S."調査時刻1" || ':00' ELSE S."調査時刻1" END AS "調査時刻1",
       CASE WHEN length(S."調査時刻2") = 5 THEN S."調査時刻2" || ':00' ELSE S."調査時刻2" END AS "調査時刻2",
       S."天候", S."天候その他", NULLIF(S."天候コード", -1) AS "天候コード", S."特記事項",
       S."水域環境区分", S."水域環境区分その他", NULLIF(S."水域環境区分コード", -1) AS "水域環境区分コード", S."流速1", S."河床材料",
       S."礫の状態", S."礫の状態その他", NULLIF(S."礫の状態コード", -1) AS "礫の状態コード", S."水深", S."水温",
       S."水際の状況101",
       S."水際の状況102",
       S."水際の状況103",
       S."水際の状況104",
       S."水際の状況105",
       S."水際の状況106",
       S."水際の状況107",
       S."水際の状況108",
       S."水際の状況109",
       S."水際の状況110",
       S."水際の状況111",
       S."水際の状況112",
       S."水際の状況113",
       S."水際の状況114",
       S."水際の状況115",
       S."水際の状況116",
       S."水際の状況117",
       S."水際の状況118",
       S."水際の状況119",
       S."水際の状況120",
       S."水際の状況121",
       S."水際の状況122",
       S."水際の状況123",
       S."水際の状況124",
       S."水際の状況125",
       S."水際の状況126",
       S."水際の状況127",
       S."水際の状況128",
       S."水際の状況129",
       P."季節その他", NULLIF(R."季節コード", -1) AS "季節コード", S."気温",
       S."風の状況", S."風の状況その他", NULLIF(S."風の状況コード", -1) AS "風の状況コード"
FROM "T_魚類箇所" AS S
LEFT JOIN "T_魚類回" AS R ON R."業務コード" = S."業務コード" AND R."調査地区" = S."調査地区" AND R."調査回" = S."調査回"
LEFT JOIN "T_魚類時期設定" AS P ON P."業務コード" = S."業務コード" AND P."調査回" = S."調査回"
LEFT JOIN "T_魚類地区" AS D ON D."業務コード" = S."業務コード" AND D."調査地区" = S."調査地区" WHERE Coalesce(D."Flag", 0) = 0;

-- Sheet 4: the methods used at the spots.
CREATE VIEW "Q_魚類_現地調査票4" AS
SELECT M."業務コード", M."調査地区", M."調査回", M."箇所番号", M."方法ID", M."魚類調査方法コード", M."調査方法", M."捕獲方法",
       M."規格1", M."規格2", M."規格3", M."規格4", M."規格5", M."規格6",
       M."規格_数1", M."規格_数2", M."規格_数3", M."規格_数4", M."規格_数5", M."規格_数6",
       M."努力量1", M."努力量2", M."努力量_数1", M."努力量_数2", M."備考" AS "方法_備考", M."整列番号"
FROM "T_魚類方法" AS M
LEFT JOIN "T_魚類地区" AS D ON D."業務コード" = M."業務コード" AND D."調査地区" = M."調査地区";

CREATE VIEW "Q_魚類_現地調査票4_河川域" AS
SELECT M."業務コード", M."調査地区", M."調査回", M."箇所番号", M."方法ID", M."魚類調査方法コード", M."調査方法", M."捕獲方法",
       M."規格1", M."規格2", M."規格3", M."規格4", M."規格5", M."規格6",
       M."規格_数1", M."規格_数2", M."規格_数3", M."規格_数4", M."規格_数5", M."規格_数6",
       M."努力量1", M."努力量2", M."努力量_数1", M."努力量_数2", M."備考" AS "方法_備考", M."整列番号"
FROM "T_魚類方法" AS M
LEFT JOIN "T_魚類地区" AS D ON D."業務コード" = M."業務コード" AND D."調査地区" = M."調査地区" WHERE Coalesce(D."Flag", 0) = 0;

CREATE VIEW "Q_魚類_現地調査票1_2（ダム湖）_4" AS
SELECT M."業務コード", M."調査地区", M."調査回", M."箇所番号", M."方法ID", M."魚類調査方法コード", M."調査方法", M."捕獲方法",
       M."規格1", M."規格2", M."規格3", M."規格4", M."規格5", M."規格6",
       M."規格_数1", M."規格_数2", M."規格_数3", M."規格_数4", M."規格_数5", M."規格_数6",
       M."努力量1", M."努力量2", M."努力量_数1", M."努力量_数2", M."備考" AS "方法_備考", M."整列番号"
FROM "T_魚類方法_ダム湖" AS M
LEFT JOIN "T_魚類地区" AS D ON D."業務コード" = M."業務コード" AND D."調査地区" = M."調査地区";

-- Sheet 5 (the catch of each method) reads the masters: aggregation.linked.sql.

-- Dam edition, lake districts: the rounds with their conditions (times
-- "hh:mm:ss", the period's own season text) and the temperature profile.
CREATE VIEW "Q_魚類_現地調査票1_2（ダム湖）_2" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."水深", R."透明度", R."pH", R."河床材料",
       R."季節", P."季節その他", NULLIF(R."季節コード", -1) AS "季節コード", R."調査年月日1", R."調査年月日2",
       CASE WHEN length(R."調査時刻1") = 5 THEN R."調査時刻1" || ':00' ELSE R."調査時刻1" END AS "調査時刻1",
       CASE WHEN length(R."調査時刻2") = 5 THEN R."調査時刻2" || ':00' ELSE R."調査時刻2" END AS "調査時刻2",
       R."天候", R."天候その他", NULLIF(R."天候コード", -1) AS "天候コード", R."気温",
       R."風の状況", R."風の状況その他", NULLIF(R."風の状況コード", -1) AS "風の状況コード", R."特記事項"
FROM "T_魚類回_ダム湖" AS R
LEFT JOIN "T_魚類時期設定_ダム湖" AS P ON P."業務コード" = R."業務コード" AND P."調査回" = R."調査回";

CREATE VIEW "Q_魚類_現地調査票1_2（ダム湖）_3" AS
SELECT T."業務コード", T."調査地区", T."調査回", T."水深", T."水温", T."整列番号"
FROM "T_魚類調査回状況" AS T;

-- Field survey sheet 2: one row per district and round; the first and last
-- day of the round's spots, the covers of its first spot.
CREATE VIEW "Q_魚類_現地調査票_2" AS
SELECT R."業務コード", R."調査地区", R."調査回", D."地区番号", D."地区名", R."季節",
       (SELECT Min(X."調査年月日1") FROM "T_魚類箇所" AS X WHERE X."業務コード" = R."業務コード" AND X."調査地区" = R."調査地区"
          AND X."調査回" = R."調査回") AS "調査年月日1",
       (SELECT Max(Coalesce(X."調査年月日2", X."調査年月日1")) FROM "T_魚類箇所" AS X WHERE X."業務コード" = R."業務コード"
          AND X."調査地区" = R."調査地区" AND X."調査回" = R."調査回") AS "調査年月日2",
       D."総合調査地区", D."距離1", D."距離2", D."河床勾配",
       NULLIF(D."セグメント区分コード", -1) AS "セグメント区分コード", D."セグメント区分その他", D."セグメント区分",
       NULLIF(D."河川形態コード", -1) AS "河川形態コード", D."河川形態その他", D."河川形態",
       NULLIF(D."感潮の有無", -1) AS "感潮の有無", D."汽水域の有無",
       S."水際の状況101" AS "コンクリ護岸",
       S."水際の状況102" AS "鋼矢板",
       S."水際の状況103" AS "カゴ工",
       S."水際の状況104" AS "捨石工",
       S."水際の状況105" AS "木工",
       S."水際の状況106" AS "そだ工",
       S."水際の状況107" AS "その他",
       S."水際の状況108" AS "コンクリブロック",
       S."水際の状況109" AS "木工沈床",
       S."水際の状況110" AS "そだ沈床",
       S."水際の状況111" AS "その他2",
       S."水際の状況112" AS "抽水",
       S."水際の状況113" AS "浮葉",
       S."水際の状況114" AS "沈水",
       S."水際の状況115" AS "浮遊",
       S."水際の状況116" AS "ヨシ類",
       S."水際の状況117" AS "その他3",
       S."水際の状況118" AS "ヤナギ低木",
       S."水際の状況119" AS "ヤナギ高木",
       S."水際の状況120" AS "低木",
       S."水際の状況121" AS "広葉樹",
       S."水際の状況122" AS "針葉樹",
       S."水際の状況123" AS "竹林",
       S."水際の状況124" AS "根茎",
       S."水際の状況125" AS "岩盤",
       S."水際の状況126" AS "崖",
       S."水際の状況127" AS "石礫地",
       S."水際の状況128" AS "砂礫地",
       S."水際の状況129" AS "砂泥地"
FROM ("T_魚類回" AS R INNER JOIN "T_魚類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区")
LEFT JOIN "T_魚類箇所" AS S ON S.rowid = (SELECT Y.rowid FROM "T_魚類箇所" AS Y WHERE Y."業務コード" = R."業務コード"
          AND Y."調査地区" = R."調査地区" AND Y."調査回" = R."調査回" ORDER BY Y."箇所番号" LIMIT 1);

-- Dam edition: the river-type rounds as above (weather and wind of the first
-- spot) and the lake rounds with their own conditions and no covers.
CREATE VIEW "Q_魚類_現地調査票_2_ダム湖" AS
SELECT Q.*, S."天候コード", S."天候その他", S."天候", S."風の状況コード", S."風の状況その他", S."風の状況",
       S."調査時刻1" AS "調査開始時刻", S."調査時刻2" AS "調査終了時刻", S."気温", 0 AS "sys区分"
FROM "Q_魚類_現地調査票_2" AS Q
INNER JOIN "T_魚類地区" AS D ON D."業務コード" = Q."業務コード" AND D."調査地区" = Q."調査地区" AND Coalesce(D."Flag", 0) = 0
LEFT JOIN "T_魚類箇所" AS S ON S.rowid = (SELECT Y.rowid FROM "T_魚類箇所" AS Y WHERE Y."業務コード" = Q."業務コード"
          AND Y."調査地区" = Q."調査地区" AND Y."調査回" = Q."調査回" ORDER BY Y."箇所番号" LIMIT 1)
UNION ALL
SELECT R."業務コード", R."調査地区", R."調査回", D."地区番号", D."地区名", R."季節", R."調査年月日1", R."調査年月日2",
       D."総合調査地区", D."距離1", D."距離2", D."河床勾配",
       NULLIF(D."セグメント区分コード", -1), D."セグメント区分その他", D."セグメント区分",
       NULLIF(D."河川形態コード", -1), D."河川形態その他", D."河川形態", NULLIF(D."感潮の有無", -1), D."汽水域の有無",
       NULL AS "コンクリ護岸",
       NULL AS "鋼矢板",
       NULL AS "カゴ工",
       NULL AS "捨石工",
       NULL AS "木工",
       NULL AS "そだ工",
       NULL AS "その他",
       NULL AS "コンクリブロック",
       NULL AS "木工沈床",
       NULL AS "そだ沈床",
       NULL AS "その他2",
       NULL AS "抽水",
       NULL AS "浮葉",
       NULL AS "沈水",
       NULL AS "浮遊",
       NULL AS "ヨシ類",
       NULL AS "その他3",
       NULL AS "ヤナギ低木",
       NULL AS "ヤナギ高木",
       NULL AS "低木",
       NULL AS "広葉樹",
       NULL AS "針葉樹",
       NULL AS "竹林",
       NULL AS "根茎",
       NULL AS "岩盤",
       NULL AS "崖",
       NULL AS "石礫地",
       NULL AS "砂礫地",
       NULL AS "砂泥地",
       NULLIF(R."天候コード", -1), R."天候その他", R."天候", NULLIF(R."風の状況コード", -1), R."風の状況その他", R."風の状況",
       R."調査時刻1", R."調査時刻2", R."気温", 1
FROM "T_魚類回_ダム湖" AS R INNER JOIN "T_魚類地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区";

-- Survey-status lists: the districts (with the name of their river section),
-- the methods planned, the items surveyed in each district and round
-- (区分 1 the water-area class of a spot, 2 the method), the periods and
-- rounds of both kinds (sys区分 0 river-type, 1 lake).
CREATE VIEW "Q_魚類_調査実施状況一覧表_1" AS
SELECT D."業務コード", D."調査地区", D."河川コード", D."河川名", K."環境区分" AS "河川環境縦断区分", D."地区番号", D."地区名",
       D."距離1", D."距離2", D."総合調査地区", D."河床勾配", D."河川形態", D."河川形態その他",
       NULLIF(D."河川形態コード", -1) AS "河川形態コード", D."セグメント区分", D."セグメント区分その他",
       NULLIF(D."セグメント区分コード", -1) AS "セグメント区分コード", NULLIF(D."感潮の有無", -1) AS "感潮の有無",
       D."汽水域の有無", D."特徴", D."選定根拠", D."前回対応", D."全体対応",
       D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分"
FROM "T_魚類地区" AS D
LEFT JOIN "T_区間設定" AS K ON K."業務コード" = D."業務コード" AND K."区分コード" = D."河川環境縦断区分";

CREATE VIEW "Q_魚類_調査実施状況一覧表_3" AS
SELECT M."業務コード", M."整列番号", M."調査方法" AS "魚類調査方法", M."規格", M."地区番号", M."調査回", M."特記事項"
FROM "T_魚類調査方法" AS M;

CREATE VIEW "Q_魚類回" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."季節", 0 AS "sys区分" FROM "T_魚類回" AS R
UNION ALL
SELECT L."業務コード", L."調査地区", L."調査回", L."季節", 1 FROM "T_魚類回_ダム湖" AS L;

CREATE VIEW "Q_魚類時期設定_ダム湖" AS
SELECT P."業務コード", P."調査回", NULLIF(P."季節コード", -1) AS "季節コード", P."季節その他", P."時期", P."選定根拠", P."季節",
       0 AS "sys区分"
FROM "T_魚類時期設定" AS P
UNION ALL
SELECT L."業務コード", L."調査回", NULLIF(L."季節コード", -1), L."季節その他", L."時期", L."選定根拠", L."季節", 1
FROM "T_魚類時期設定_ダム湖" AS L;

CREATE VIEW "Q_魚類_調査実施状況一覧表_4" AS
SELECT S."業務コード", S."調査地区", S."調査回", D."地区番号", R."季節", 1 AS "区分",
       S."水域環境区分コード" AS "コード", S."水域環境区分" AS "名称"
FROM ("T_魚類箇所" AS S INNER JOIN "T_魚類地区" AS D ON D."業務コード" = S."業務コード" AND D."調査地区" = S."調査地区")
LEFT JOIN "Q_魚類回" AS R ON R."業務コード" = S."業務コード" AND R."調査地区" = S."調査地区" AND R."調査回" = S."調査回"
     AND R."sys区分" = 0
WHERE Coalesce(S."水域環境区分コード", -1) <> -1
GROUP BY S."業務コード", S."調査地区", S."調査回", D."地区番号", R."季節", S."水域環境区分コード", S."水域環境区分"
UNION ALL
SELECT M."業務コード", M."調査地区", M."調査回", D."地区番号", R."季節", 2, M."魚類調査方法コード", M."調査方法"
FROM ("T_魚類方法" AS M INNER JOIN "T_魚類地区" AS D ON D."業務コード" = M."業務コード" AND D."調査地区" = M."調査地区")
LEFT JOIN "Q_魚類回" AS R ON R."業務コード" = M."業務コード" AND R."調査地区" = M."調査地区" AND R."調査回" = M."調査回"
     AND R."sys区分" = 0
WHERE M."魚類調査方法コード" IS NOT NULL
GROUP BY M."業務コード", M."調査地区", M."調査回", D."地区番号", R."季節", M."魚類調査方法コード", M."調査方法"
UNION ALL
SELECT M."業務コード", M."調査地区", M."調査回", D."地区番号", R."季節", 2, M."魚類調査方法コード", M."調査方法"
FROM ("T_魚類方法_ダム湖" AS M INNER JOIN "T_魚類地区" AS D ON D."業務コード" = M."業務コード" AND D."調査地区" = M."調査地区")
LEFT JOIN "Q_魚類回" AS R ON R."業務コード" = M."業務コード" AND R."調査地区" = M."調査地区" AND R."調査回" = M."調査回"
     AND R."sys区分" = 1
WHERE M."魚類調査方法コード" IS NOT NULL
GROUP BY M."業務コード", M."調査地区", M."調査回", D."地区番号", R."季節", M."魚類調査方法コード", M."調査方法";

-- Important locations of the project (every group), 確認日 the survey date.
CREATE VIEW "Q_重要な位置情報" AS
SELECT I."業務コード", I."GISリンクキー", I."調査年月日" AS "確認日", I."表題", I."内容", I."整列番号"
FROM "T_重要な位置情報" AS I;

-- Fishery survey: the cooperatives, and one row per yearly row and amount
-- (分類 1 catch, 0 egg, -1 fry, -2 adult stocking), each with its own unit;
-- an amount entered as none (-1) or "-" (-2) gives no row. 出力順 numbers the
-- (species, unit) groups of a cooperative by their first yearly row.
CREATE VIEW "Q_漁業実態調査票1" AS
SELECT C."業務コード", C."整理番号", C."協同組合名", C."所在地", C."代表者名", C."共同漁場番号", C."漁業権設定期間1",
       C."漁業権設定期間2", C."設定区間", C."特記事項", C."文献聞き取り先1", C."文献聞き取り先2", C."文献聞き取り先3",
       C."文献聞き取り先4", C."文献聞き取り先5"
FROM "T_漁業実態調査整理1" AS C;

CREATE VIEW "Q_漁業実態調査票2_行" AS
SELECT Y."業務コード", Y."整理番号", Y."整列番号", Y."年度", Y."魚介類名", 1 AS "分類", Y."漁獲量" AS "漁獲量",
       Y."単位1" AS "単位コード", Y."単位名1" AS "単位", Y."その他1" AS "単位その他", Y."種苗産地", Y."備考",
       CASE WHEN Y."単位1" = 99 THEN 'o:' || Coalesce(Y."その他1", '') ELSE 'c:' || Coalesce(Y."単位1", '') END AS "単位キー"
FROM "T_漁業実態調査整理2" AS Y WHERE Y."漁獲量" IS NOT NULL AND Y."漁獲量" NOT IN (-1, -2)
UNION ALL
SELECT Y."業務コード", Y."整理番号", Y."整列番号", Y."年度", Y."魚介類名", 0 AS "分類", Y."卵放流" AS "漁獲量",
       Y."単位2" AS "単位コード", Y."単位名2" AS "単位", Y."その他2" AS "単位その他", Y."種苗産地", Y."備考",
       CASE WHEN Y."単位2" = 99 THEN 'o:' || Coalesce(Y."その他2", '') ELSE 'c:' || Coalesce(Y."単位2", '') END AS "単位キー"
FROM "T_漁業実態調査整理2" AS Y WHERE Y."卵放流" IS NOT NULL AND Y."卵放流" NOT IN (-1, -2)
UNION ALL
SELECT Y."業務コード", Y."整理番号", Y."整列番号", Y."年度", Y."魚介類名", -1 AS "分類", Y."稚魚放流" AS "漁獲量",
       Y."単位3" AS "単位コード", Y."単位名3" AS "単位", Y."その他3" AS "単位その他", Y."種苗産地", Y."備考",
       CASE WHEN Y."単位3" = 99 THEN 'o:' || Coalesce(Y."その他3", '') ELSE 'c:' || Coalesce(Y."単位3", '') END AS "単位キー"
FROM "T_漁業実態調査整理2" AS Y WHERE Y."稚魚放流" IS NOT NULL AND Y."稚魚放流" NOT IN (-1, -2)
UNION ALL
SELECT Y."業務コード", Y."整理番号", Y."整列番号", Y."年度", Y."魚介類名", -2 AS "分類", Y."成魚放流" AS "漁獲量",
       Y."単位4" AS "単位コード", Y."単位名4" AS "単位", Y."その他4" AS "単位その他", Y."種苗産地", Y."備考",
       CASE WHEN Y."単位4" = 99 THEN 'o:' || Coalesce(Y."その他4", '') ELSE 'c:' || Coalesce(Y."単位4", '') END AS "単位キー"
FROM "T_漁業実態調査整理2" AS Y WHERE Y."成魚放流" IS NOT NULL AND Y."成魚放流" NOT IN (-1, -2);

CREATE VIEW "Q_漁業実態調査票2" AS
SELECT A."業務コード", A."整理番号", A."年度", A."魚介類名", A."分類", A."漁獲量", A."単位コード", A."単位", A."単位その他",
       A."種苗産地", A."備考",
       (SELECT Count(*) FROM (SELECT B."魚介類名", B."単位キー", Min(B."整列番号") AS "最初" FROM "Q_漁業実態調査票2_行" AS B
                              WHERE B."業務コード" = A."業務コード" AND B."整理番号" = A."整理番号"
                              GROUP BY B."魚介類名", B."単位キー") AS G
        WHERE G."最初" <= (SELECT Min(C."整列番号") FROM "Q_漁業実態調査票2_行" AS C WHERE C."業務コード" = A."業務コード"
                           AND C."整理番号" = A."整理番号" AND C."魚介類名" IS A."魚介類名" AND C."単位キー" = A."単位キー")) AS "出力順"
FROM "Q_漁業実態調査票2_行" AS A;

-- River profile: the species of each district (sheet 3 counts them) and the
-- districts with their river and distance (sheet 8).
CREATE VIEW "Q_魚類_流程分布_3" AS
SELECT DISTINCT R."業務コード", R."調査地区", R."目録階層コード", R."種コード"
FROM "T_魚類結果" AS R WHERE R."種コード" IS NOT NULL;

CREATE VIEW "Q_魚類_流程分布_8" AS
SELECT D."業務コード", D."調査地区", D."総合調査地区", D."河川コード", D."地区番号", D."距離1", D."河川形態", D."河床勾配"
FROM "T_魚類地区" AS D;
