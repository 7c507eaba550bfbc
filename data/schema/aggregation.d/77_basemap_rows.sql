-- The copies of the base-map list tables carry the lists' row number 行ID
-- (an AutoNumber of the input tables) as a plain column.

ALTER TABLE "T_植物_早瀬淵干潟" ADD COLUMN "行ID" INTEGER;
ALTER TABLE "T_植物_止水域湧水" ADD COLUMN "行ID" INTEGER;
ALTER TABLE "T_植物_流入支川等" ADD COLUMN "行ID" INTEGER;
ALTER TABLE "T_植物_護岸等" ADD COLUMN "行ID" INTEGER;
ALTER TABLE "T_植物_河川横断工作物" ADD COLUMN "行ID" INTEGER;
ALTER TABLE "T_植物_観測所" ADD COLUMN "行ID" INTEGER;
ALTER TABLE "T_植物水域調査_河床型" ADD COLUMN "行ID" INTEGER;
ALTER TABLE "T_植物水域調査_水辺環境" ADD COLUMN "行ID" INTEGER;
