-- Numbers of important species (重要種No) and letter codes of specified
-- alien species (外来種No) that the aggregation writes into the result rows of
-- the groups that number them (the fish result tables carry them already).
ALTER TABLE "T_植物相調査結果" ADD COLUMN "重要種No" INTEGER;
ALTER TABLE "T_植物相調査結果" ADD COLUMN "外来種No" TEXT(255);
ALTER TABLE "T_両爬哺調査結果T" ADD COLUMN "重要種No" INTEGER;
ALTER TABLE "T_両爬哺調査結果T" ADD COLUMN "外来種No" TEXT(255);
ALTER TABLE "T_両爬哺調査結果F" ADD COLUMN "重要種No" INTEGER;
ALTER TABLE "T_両爬哺調査結果F" ADD COLUMN "外来種No" TEXT(255);
ALTER TABLE "T_調査地区外確認状況" ADD COLUMN "重要種No" INTEGER;
ALTER TABLE "T_調査地区外確認状況" ADD COLUMN "外来種No" TEXT(255);
