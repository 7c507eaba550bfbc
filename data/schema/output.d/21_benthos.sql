-- Report tables of the benthic-animal survey. The edit phase of an
-- aggregation run fills them (rows numbered by 出力順 from 1); the report
-- sheets read a project's rows ordered by 出力順.

-- Survey execution list, sheet 1: the survey districts (調査方法No is
-- computed in the dam edition only).
CREATE TABLE "T_底生動物_調査実施状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "河川環境縦断区分" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(50) COLLATE NOCASE,
    "地区名" TEXT(50) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "総合調査地区" YESNO,
    "河床勾配" INTEGER,
    "河川形態" TEXT(255) COLLATE NOCASE,
    "河川形態その他" TEXT(255) COLLATE NOCASE,
    "河川形態コード" SMALLINT,
    "セグメント区分" TEXT(255) COLLATE NOCASE,
    "セグメント区分その他" TEXT(255) COLLATE NOCASE,
    "セグメント区分コード" SMALLINT,
    "感潮の有無" SMALLINT,
    "汽水域の有無" SMALLINT,
    "特徴" LONGTEXT COLLATE NOCASE,
    "選定根拠" LONGTEXT COLLATE NOCASE,
    "前回対応" LONGTEXT COLLATE NOCASE,
    "全体対応" LONGTEXT COLLATE NOCASE,
    "調査方法No" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査実施状況一覧表_1" ON "T_底生動物_調査実施状況一覧表_1" ("業務コード", "出力順");

-- Sheet 2: the survey periods (rounds) with their dates and districts.
CREATE TABLE "T_底生動物_調査実施状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10) COLLATE NOCASE,
    "調査年月日2" TEXT(10) COLLATE NOCASE,
    "選定根拠" LONGTEXT COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "調査方法No" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査実施状況一覧表_2" ON "T_底生動物_調査実施状況一覧表_2" ("業務コード", "出力順");

-- Sheet 3: the survey methods by survey division.
CREATE TABLE "T_底生動物_調査実施状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査区分コード" INTEGER,
    "調査区分" TEXT(255) COLLATE NOCASE,
    "調査方法" TEXT(255) COLLATE NOCASE,
    "構造" LONGTEXT COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "調査回" TEXT(255) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査実施状況一覧表_3" ON "T_底生動物_調査実施状況一覧表_3" ("業務コード", "出力順");

-- 標本管理一覧表 of benthic animals: the project's specimen register with the
-- district's name and the name of the survey-target environment class
-- (調査対象環境区分名, "1.瀬" …) added, a row for each specimen.
CREATE TABLE "T_底生動物_標本管理一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "標本番号" TEXT(255) COLLATE NOCASE,
    "分類群" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "採集者氏名" TEXT(255) COLLATE NOCASE,
    "採集者所属" TEXT(255) COLLATE NOCASE,
    "採集年月日1" DATETIME,
    "コドラート番号" INTEGER,
    "調査対象環境区分名" TEXT(255) COLLATE NOCASE,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定者所属" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_標本管理一覧表" ON "T_底生動物_標本管理一覧表" ("業務コード", "出力順");
