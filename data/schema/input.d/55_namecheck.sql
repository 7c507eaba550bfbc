-- Species-name check: its settings, the look-up indexes of its result
-- tables, and the columns the check reads from the survey tables that
-- their first definition left out (place labels, row order, catalogue names).

-- Which survey tables the species-name check reads, per survey group and
-- edition (モード 0 river, 1 dam reservoir): the table holding the names,
-- the parent table it hangs under, its name, key and row-order columns.
-- TableNo files every finding of the table (調査分類 of the result tables);
-- 99 (1099 for the environment base map) are the literature tables.
-- The three flags choose the rows of the checking tool's species checks.
CREATE TABLE "エラーチェック設定" (
    "モード" SMALLINT NOT NULL,
    "Check" YESNO NOT NULL DEFAULT 0,
    "分野コード" SMALLINT NOT NULL,
    "TableNo" INTEGER NOT NULL,
    "タイトル" TEXT(255) NOT NULL,
    "結果テーブル" TEXT(255) NOT NULL,
    "設定テーブル" TEXT(255),
    "種名フィールド" TEXT(255) NOT NULL,
    "IDフィールド" TEXT(255),
    "ID名フィールド" TEXT(255),
    "キーフィールド1" TEXT(255),
    "キーフィールド2" TEXT(255),
    "キーフィールド3" TEXT(255),
    "整列フィールド" TEXT(255) NOT NULL,
    "ORDER句" TEXT(255),
    "現地確認種数チェック" YESNO NOT NULL DEFAULT 0,
    "未掲載種チェック" YESNO NOT NULL DEFAULT 0,
    "種コードチェック" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("モード", "分野コード", "TableNo")
);

CREATE INDEX "IX_魚類種名エラーチェック情報_業務コード_種名" ON "T_魚類種名エラーチェック情報" ("業務コード", "種名");
CREATE INDEX "IX_底生種名エラーチェック情報_業務コード_種名" ON "T_底生種名エラーチェック情報" ("業務コード", "種名");
CREATE INDEX "IX_植物種名エラーチェック情報_業務コード_種名" ON "T_植物種名エラーチェック情報" ("業務コード", "種名");
CREATE INDEX "IX_鳥類種名エラーチェック情報_業務コード_種名" ON "T_鳥類種名エラーチェック情報" ("業務コード", "種名");
CREATE INDEX "IX_両爬哺種名エラーチェック情報_業務コード_種名" ON "T_両爬哺種名エラーチェック情報" ("業務コード", "種名");
CREATE INDEX "IX_昆虫種名エラーチェック情報_業務コード_種名" ON "T_昆虫種名エラーチェック情報" ("業務コード", "種名");
CREATE INDEX "IX_プランクトン種名エラーチェック情報_業務コード_種名" ON "T_プランクトン種名エラーチェック情報" ("業務コード", "種名");

-- Row order within a place: a running number given to every new row
-- (the highest so far plus one), so a check finding names its data row.
CREATE INDEX "IX_魚類調査結果_入力順1" ON "T_魚類調査結果" ("入力順1");
CREATE TRIGGER "TR_魚類調査結果_入力順1" AFTER INSERT ON "T_魚類調査結果" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_魚類調査結果" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_魚類調査結果") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_魚類調査結果_ダム湖_入力順1" ON "T_魚類調査結果_ダム湖" ("入力順1");
CREATE TRIGGER "TR_魚類調査結果_ダム湖_入力順1" AFTER INSERT ON "T_魚類調査結果_ダム湖" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_魚類調査結果_ダム湖" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_魚類調査結果_ダム湖") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_植物相調査結果_入力順1" ON "T_植物相調査結果" ("入力順1");
CREATE TRIGGER "TR_植物相調査結果_入力順1" AFTER INSERT ON "T_植物相調査結果" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_植物相調査結果" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_植物相調査結果") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_植物組成調査結果_入力順1" ON "T_植物組成調査結果" ("入力順1");
CREATE TRIGGER "TR_植物組成調査結果_入力順1" AFTER INSERT ON "T_植物組成調査結果" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_植物組成調査結果" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_植物組成調査結果") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_植生断面調査結果_入力順1" ON "T_植生断面調査結果" ("入力順1");
CREATE TRIGGER "TR_植生断面調査結果_入力順1" AFTER INSERT ON "T_植生断面調査結果" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_植生断面調査結果" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_植生断面調査結果") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_鳥類調査結果_入力順1" ON "T_鳥類調査結果" ("入力順1");
CREATE TRIGGER "TR_鳥類調査結果_入力順1" AFTER INSERT ON "T_鳥類調査結果" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_鳥類調査結果" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_鳥類調査結果") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_鳥類移動_入力順1" ON "T_鳥類移動" ("入力順1");
CREATE TRIGGER "TR_鳥類移動_入力順1" AFTER INSERT ON "T_鳥類移動" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_鳥類移動" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_鳥類移動") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_両爬哺調査結果T_入力順1" ON "T_両爬哺調査結果T" ("入力順1");
CREATE TRIGGER "TR_両爬哺調査結果T_入力順1" AFTER INSERT ON "T_両爬哺調査結果T" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_両爬哺調査結果T" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_両爬哺調査結果T") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_両爬哺調査結果F_入力順1" ON "T_両爬哺調査結果F" ("入力順1");
CREATE TRIGGER "TR_両爬哺調査結果F_入力順1" AFTER INSERT ON "T_両爬哺調査結果F" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_両爬哺調査結果F" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_両爬哺調査結果F") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_昆虫調査結果_入力順1" ON "T_昆虫調査結果" ("入力順1");
CREATE TRIGGER "TR_昆虫調査結果_入力順1" AFTER INSERT ON "T_昆虫調査結果" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_昆虫調査結果" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_昆虫調査結果") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_プランクトン調査結果_入力順1" ON "T_プランクトン調査結果" ("入力順1");
CREATE TRIGGER "TR_プランクトン調査結果_入力順1" AFTER INSERT ON "T_プランクトン調査結果" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_プランクトン調査結果" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_プランクトン調査結果") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_調査地区外確認状況_入力順1" ON "T_調査地区外確認状況" ("入力順1");
CREATE TRIGGER "TR_調査地区外確認状況_入力順1" AFTER INSERT ON "T_調査地区外確認状況" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_調査地区外確認状況" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_調査地区外確認状況") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_前回調査データ_入力順1" ON "T_前回調査データ" ("入力順1");
CREATE TRIGGER "TR_前回調査データ_入力順1" AFTER INSERT ON "T_前回調査データ" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_前回調査データ" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_前回調査データ") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_前回調査データ_ダム湖_入力順1" ON "T_前回調査データ_ダム湖" ("入力順1");
CREATE TRIGGER "TR_前回調査データ_ダム湖_入力順1" AFTER INSERT ON "T_前回調査データ_ダム湖" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_前回調査データ_ダム湖" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_前回調査データ_ダム湖") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_漁業実態調査整理2_入力順1" ON "T_漁業実態調査整理2" ("入力順1");
CREATE TRIGGER "TR_漁業実態調査整理2_入力順1" AFTER INSERT ON "T_漁業実態調査整理2" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_漁業実態調査整理2" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_漁業実態調査整理2") WHERE rowid = NEW.rowid;
END;
CREATE INDEX "IX_魚類放流産卵場所禁漁区間_入力順1" ON "T_魚類放流産卵場所禁漁区間" ("入力順1");
CREATE TRIGGER "TR_魚類放流産卵場所禁漁区間_入力順1" AFTER INSERT ON "T_魚類放流産卵場所禁漁区間" WHEN NEW."入力順1" IS NULL
BEGIN
    UPDATE "T_魚類放流産卵場所禁漁区間" SET "入力順1" = (SELECT IFNULL(MAX("入力順1"), 0) + 1 FROM "T_魚類放流産卵場所禁漁区間") WHERE rowid = NEW.rowid;
END;

-- The season of a survey round, shown as the round's label.

-- The district's own number, shown as its label.

-- Bird movement records carry their district, round, season and river.

-- The collection method of an insect collection and a plankton sample.

-- The title of a previous survey, naming its species rows in the check.
