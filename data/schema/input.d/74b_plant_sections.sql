-- One survey setting per community-composition round.
CREATE UNIQUE INDEX "UX_植物組成調査設定_業務コード_調査地区_調査回" ON "T_植物組成調査設定" ("業務コード", "調査地区", "調査回");

-- The composition and cross-section result rows number themselves (入力順1 is
-- their AutoNumber): the running-number triggers of the name-check piece have
-- nothing left to do.
DROP TRIGGER IF EXISTS "TR_植物組成調査結果_入力順1";
DROP TRIGGER IF EXISTS "TR_植生断面調査結果_入力順1";
