-- Aggregation copies of the sheets every survey group shares: sections,
-- previous surveys, important species, literature and advice, photos and the
-- field-survey sheets common to all groups.
-- Rows are overwritten in place by every run: keys are plain integers, indexes
-- are never unique.

-- 区間設定: copy of T_区間設定; names: 河川名.
CREATE TABLE "T_区間設定" (
    "区分コード" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "河川コード" INTEGER,
    "整列番号" INTEGER,
    "距離1" DOUBLE DEFAULT 10000,
    "距離2" DOUBLE DEFAULT 10000,
    "環境区分" TEXT(255),
    "河川名" TEXT(255)
);
CREATE INDEX "IX_区間設定_業務コード" ON "T_区間設定" ("業務コード");

-- 前回調査: copy of T_前回調査; names: 河川名.
CREATE TABLE "T_前回調査" (
    "カタログコード" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "業務名" TEXT(255),
    "文献番号" INTEGER,
    "河川コード" INTEGER,
    "調査開始年度" SMALLINT,
    "調査終了年度" SMALLINT,
    "分野コード" SMALLINT,
    "河川名" TEXT(255)
);
CREATE INDEX "IX_前回調査_業務コード" ON "T_前回調査" ("業務コード");
CREATE INDEX "IX_前回調査_カタログコード" ON "T_前回調査" ("カタログコード");

-- 前回調査データ: copy of T_前回調査データ with 業務コード of T_前回調査; names: 河川名, 観察内容確認, 観察内容状態, 両爬哺分類.
CREATE TABLE "T_前回調査データ" (
    "カタログコード" INTEGER,
    "区間ID" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER,
    "確認距離" DOUBLE,
    "確認状況1" SMALLINT,
    "河川コード" INTEGER,
    "入力順2" INTEGER,
    "両爬哺分類コード" SMALLINT,
    "観察内容確認コード" SMALLINT,
    "観察内容状態コード" SMALLINT,
    "業務コード" INTEGER NOT NULL,
    "河川名" TEXT(255),
    "観察内容確認" TEXT(255),
    "観察内容状態" TEXT(255),
    "両爬哺分類" TEXT(255)
);
CREATE INDEX "IX_前回調査データ_業務コード" ON "T_前回調査データ" ("業務コード");
CREATE INDEX "IX_前回調査データ_カタログコード" ON "T_前回調査データ" ("カタログコード");

-- 前回調査（ダム湖）: copy of T_前回調査_ダム湖.
CREATE TABLE "T_前回調査_ダム湖" (
    "カタログコード" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "業務名" TEXT(255),
    "文献番号" INTEGER,
    "河川コード" INTEGER,
    "調査開始年度" SMALLINT,
    "調査終了年度" SMALLINT,
    "地整コード" INTEGER,
    "所在地コード" SMALLINT,
    "所在地名" TEXT(255),
    "水系名" TEXT(255),
    "河川名" TEXT(255),
    "水系コード" SMALLINT,
    "管轄名" TEXT(255),
    "管轄コード" SMALLINT,
    "ダム名" TEXT(255),
    "ダムコード" TEXT(50),
    "ダム湖名" TEXT(255),
    "分野コード" SMALLINT
);
CREATE INDEX "IX_前回調査_ダム湖_業務コード" ON "T_前回調査_ダム湖" ("業務コード");
CREATE INDEX "IX_前回調査_ダム湖_カタログコード" ON "T_前回調査_ダム湖" ("カタログコード");

-- 前回調査データ（ダム湖）: copy of T_前回調査データ_ダム湖 with 業務コード of T_前回調査_ダム湖; names: 河川名, 観察内容確認, 観察内容状態, 両爬哺分類, プランクトン分類.
CREATE TABLE "T_前回調査データ_ダム湖" (
    "カタログコード" INTEGER,
    "区間ID" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER,
    "確認距離" DOUBLE,
    "確認状況1" SMALLINT,
    "河川コード" INTEGER,
    "入力順2" INTEGER,
    "両爬哺分類コード" SMALLINT,
    "観察内容確認コード" SMALLINT,
    "観察内容状態コード" SMALLINT,
    "区分" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "河川名" TEXT(255),
    "観察内容確認" TEXT(255),
    "観察内容状態" TEXT(255),
    "両爬哺分類" TEXT(255),
    "プランクトン分類" TEXT(255)
);
CREATE INDEX "IX_前回調査データ_ダム湖_業務コード" ON "T_前回調査データ_ダム湖" ("業務コード");
CREATE INDEX "IX_前回調査データ_ダム湖_カタログコード" ON "T_前回調査データ_ダム湖" ("カタログコード");

-- 重要種設定: copy of T_重要種設定.
CREATE TABLE "T_重要種設定" (
    "業務コード" INTEGER NOT NULL,
    "指定区分略字" TEXT(255),
    "特定種地域指定コード" INTEGER
);
CREATE INDEX "IX_重要種設定_業務コード" ON "T_重要種設定" ("業務コード");

-- 同定文献調査: copy of T_同定文献調査.
CREATE TABLE "T_同定文献調査" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "文献コード" INTEGER
);
CREATE INDEX "IX_同定文献調査_業務コード" ON "T_同定文献調査" ("業務コード");

-- 文献概要記録票: copy of T_文献概要記録票.
CREATE TABLE "T_文献概要記録票" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "文献名" TEXT(255),
    "著者名" TEXT(255),
    "発行年1" INTEGER,
    "発行元" TEXT(255),
    "文献の入手先" TEXT(255),
    "文献の概要" LONGTEXT,
    "重要種特筆すべき種に関する情報" LONGTEXT,
    "その他" LONGTEXT,
    "調査実施状況" LONGTEXT,
    "調査結果" LONGTEXT,
    "重要種に関する情報" LONGTEXT
);
CREATE INDEX "IX_文献概要記録票_業務コード" ON "T_文献概要記録票" ("業務コード");

-- 指導助言聞き取り: copy of T_指導助言聞き取り.
CREATE TABLE "T_助言聞き取り" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "年月日" DATETIME,
    "時間1" DATETIME,
    "時間2" DATETIME,
    "相手氏名" TEXT(255),
    "相手所属" TEXT(255),
    "場所" TEXT(255),
    "指導助言の内容" LONGTEXT,
    "重要種などの情報" LONGTEXT,
    "その他" LONGTEXT,
    "生息状況" LONGTEXT,
    "重要種に関する情報" LONGTEXT
);
CREATE INDEX "IX_助言聞き取り_業務コード" ON "T_助言聞き取り" ("業務コード");

-- 写真表: copy of T_写真表; names: 写真区分名.
CREATE TABLE "T_写真表" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "撮影年月日" DATETIME,
    "地区番号" TEXT(255),
    "地区名" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "対象位置" INTEGER,
    "対象位置その他" TEXT(255),
    "写真区分" INTEGER,
    "写真表題" TEXT(255),
    "説明" LONGTEXT,
    "ファイル名" TEXT(255),
    "フォトCD番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "写真区分名" TEXT(255)
);
CREATE INDEX "IX_写真表_業務コード" ON "T_写真表" ("業務コード");

-- 写真出力フラグ: copy of T_写真出力フラグ.
CREATE TABLE "T_写真出力フラグ" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "フォトCD番号" INTEGER,
    "出力フラグ" YESNO DEFAULT 0
);
CREATE INDEX "IX_写真出力フラグ_業務コード" ON "T_写真出力フラグ" ("業務コード");

-- 調査地区位置図: copy of T_調査地区位置図.
CREATE TABLE "T_調査地区位置図" (
    "業務コード" INTEGER NOT NULL,
    "ファイル名" TEXT(25)
);
CREATE INDEX "IX_調査地区位置図_業務コード" ON "T_調査地区位置図" ("業務コード");

-- 重要な位置情報: copy of T_重要な位置情報.
CREATE TABLE "T_重要な位置情報" (
    "業務コード" INTEGER NOT NULL,
    "GISリンクキー" TEXT(255),
    "調査年月日" DATETIME,
    "表題" TEXT(255),
    "内容" LONGTEXT,
    "整列番号" INTEGER
);
CREATE INDEX "IX_重要な位置情報_業務コード" ON "T_重要な位置情報" ("業務コード");

-- その他の生物確認状況: copy of T_その他の生物確認状況; names: 調査項目名, 河川名.
CREATE TABLE "T_その他の生物確認" (
    "入力順1" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "入力順2" INTEGER,
    "入力順3" INTEGER DEFAULT 0,
    "分類コード" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "距離" DOUBLE,
    "距離2" DOUBLE,
    "地区番号" TEXT(255),
    "河川コード" INTEGER,
    "位置" SMALLINT,
    "確認日" DATETIME,
    "確認状況" TEXT(255),
    "同定者氏名" TEXT(255),
    "同定者所属" TEXT(255),
    "写真の有無" SMALLINT DEFAULT 0,
    "標本の有無" SMALLINT DEFAULT 0,
    "調査項目名" TEXT(255),
    "河川名" TEXT(255)
);
CREATE INDEX "IX_その他の生物確認_業務コード" ON "T_その他の生物確認" ("業務コード");

-- 調査地区外確認状況: copy of T_調査地区外確認状況; names: 河川名, 季節, 魚類生活型, 左右岸.
CREATE TABLE "T_調査地区外確認状況" (
    "入力順1" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "入力順2" INTEGER,
    "入力順3" INTEGER DEFAULT 0,
    "種名" TEXT(255),
    "魚類生活型コード" SMALLINT,
    "個体数" INTEGER,
    "距離" DOUBLE,
    "左右岸コード" SMALLINT,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "調査年月日" DATETIME,
    "河川コード" INTEGER,
    "確認状況" TEXT(255),
    "同定者氏名" TEXT(255),
    "同定者所属" TEXT(255),
    "写真の有無" SMALLINT DEFAULT 0,
    "標本の有無" SMALLINT DEFAULT 0,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "河川名" TEXT(255),
    "季節" TEXT(255),
    "魚類生活型" TEXT(255),
    "左右岸" TEXT(255)
);
CREATE INDEX "IX_調査地区外確認状況_業務コード_調査回" ON "T_調査地区外確認状況" ("業務コード", "調査回");

-- 現地調査結果の概要: copy of T_現地調査結果の概要.
CREATE TABLE "T_現地調査結果の概要" (
    "業務コード" INTEGER NOT NULL,
    "概要" LONGTEXT,
    "重要種に関する情報" LONGTEXT
);
CREATE INDEX "IX_現地調査結果の概要_業務コード" ON "T_現地調査結果の概要" ("業務コード");

-- 重要種一覧表: copy of T_重要種一覧表; names: 特定種区分名, 河川名, 左右岸.
CREATE TABLE "T_重要種一覧表" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "河川コード" INTEGER,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左右岸コード" SMALLINT,
    "今回情報" SMALLINT,
    "前回情報" SMALLINT,
    "前回年度" TEXT(255),
    "調査者氏名" TEXT(255),
    "調査者所属" TEXT(255),
    "生息状況" TEXT(255),
    "特定種区分" TEXT(255),
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "調査箇所" INTEGER,
    "特定種区分名" TEXT(255),
    "河川名" TEXT(255),
    "左右岸" TEXT(255)
);
CREATE INDEX "IX_重要種一覧表_業務コード_調査地区_調査回" ON "T_重要種一覧表" ("業務コード", "調査地区", "調査回");
-- whether a result row's species is important: looked up once per row
CREATE INDEX "IX_重要種一覧表_業務コード_種" ON "T_重要種一覧表" ("業務コード", "目録階層コード", "種コード");

-- 種名変更状況一覧表: copy of T_種名変更.
CREATE TABLE "T_種名変更" (
    "業務コード" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "原記載種名_和名" TEXT(255),
    "原記載種名_学名" TEXT(255),
    "変更種名_和名" TEXT(255),
    "変更種名_学名" TEXT(255),
    "調査実施年度" TEXT(255),
    "備考" TEXT(255),
    "整列番号" INTEGER
);
CREATE INDEX "IX_種名変更_業務コード" ON "T_種名変更" ("業務コード");

-- 業務別目録: the project species catalogue, written by the catalogue step of
-- the collect phase in catalogue order (整列番号 1, 2, 3 …); the project's rows
-- are replaced on every run. Codes and numbers are 32-bit.
CREATE TABLE "T_業務別目録" (
    "業務コード" INTEGER NOT NULL,
    "分野コード" SMALLINT,
    "門コード" INTEGER,
    "亜門コード" INTEGER,
    "綱コード" INTEGER,
    "亜綱コード" INTEGER,
    "目コード" INTEGER,
    "科コード" INTEGER,
    "亜科コード" INTEGER,
    "属コード" INTEGER,
    "目録階層コード" SMALLINT,
    "種コード" INTEGER,
    "分野名Ｓ" TEXT(255),
    "門名" TEXT(255),
    "亜門名" TEXT(255),
    "綱名" TEXT(255),
    "亜綱名" TEXT(255),
    "目名" TEXT(255),
    "科名" TEXT(255),
    "亜科名" TEXT(255),
    "属名" TEXT(255),
    "種名" TEXT(255),
    "学名" TEXT(255),
    "種小名" TEXT(255),
    "亜種小名" TEXT(255),
    "変種小名" TEXT(255),
    "品種小名" TEXT(255),
    "特定外来生物" YESNO NOT NULL DEFAULT 0,
    "重要種" YESNO NOT NULL DEFAULT 0,
    "未掲載フラグ" YESNO NOT NULL DEFAULT 0,
    "初めて確認された種" YESNO NOT NULL DEFAULT 0,
    "今回確認種" YESNO NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "生物確認種コード" INTEGER
);
CREATE INDEX "IX_業務別目録_業務コード" ON "T_業務別目録" ("業務コード");
CREATE INDEX "IX_業務別目録_種" ON "T_業務別目録" ("業務コード", "目録階層コード", "種コード");

-- 特定外来生物: the project's specified alien species, as the catalogue step
-- flagged them (IsTokuteiGairai: a category-1 species of the alien master
-- flagged for the project's group, or one the user added to category 1).
-- Every sheet that marks a specified alien species reads this view, so the
-- field sheets, the moving records, the specified-alien sheet and the
-- catalogue follow one rule.
CREATE VIEW "Q_特定外来生物" AS
SELECT "業務コード", "種コード" FROM "T_業務別目録" WHERE "目録階層コード" = 0 AND "特定外来生物" <> 0;

-- The important- and alien-species numbers the collect phase writes into the result rows before copying them.
ALTER TABLE "T_調査地区外確認状況" ADD COLUMN "重要種No" INTEGER;
ALTER TABLE "T_調査地区外確認状況" ADD COLUMN "外来種No" TEXT(255);

-- 既往文献一覧表: the literature of the project's literature summaries as the
-- list of existing literature prints it, numbered by the summary's place.
CREATE VIEW "Q_既往文献一覧表" AS
SELECT "業務コード", "整列番号" AS "文献No", "文献名", "著者名", "発行年1" AS "発行年", "発行元",
       "文献の入手先" AS "入手先"
FROM "T_文献概要記録票";

-- ---- Confirmation-status lists ----
-- A taxon's finds outside the districts without a scan (the outside-district
-- count, the fish life-form look-up per taxon).
CREATE INDEX "IX_調査地区外確認状況_業務コード_種" ON "T_調査地区外確認状況" ("業務コード", "目録階層コード", "種コード");
