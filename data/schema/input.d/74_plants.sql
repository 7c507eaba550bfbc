-- A plant project's survey periods are numbered 1, 2, ... once: one row per number.
CREATE UNIQUE INDEX "UX_植物時期設定_業務コード_調査回" ON "T_植物時期設定" ("業務コード", "調査回");

-- One survey setting per flora round.
CREATE UNIQUE INDEX "UX_植物相調査設定_業務コード_調査地区_調査回" ON "T_植物相調査設定" ("業務コード", "調査地区", "調査回");

-- The flora result rows number themselves (入力順1 is their AutoNumber): the
-- running-number trigger of the name-check piece has nothing left to do.
DROP TRIGGER IF EXISTS "TR_植物相調査結果_入力順1";
