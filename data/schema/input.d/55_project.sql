-- Target rivers of a project: the measures and the river class kept per river
-- (basin area in km², channel length and surveyed stretch in km, class code
-- of 河川区分マスタ). A new dam project stores its dam's river here with class 1.
ALTER TABLE "T_調査対象河川流域" ADD COLUMN "流域面積" INTEGER;
ALTER TABLE "T_調査対象河川流域" ADD COLUMN "流路延長" DOUBLE;
ALTER TABLE "T_調査対象河川流域" ADD COLUMN "調査対象河川区間1" SINGLE;
ALTER TABLE "T_調査対象河川流域" ADD COLUMN "調査対象河川区間2" SINGLE;
ALTER TABLE "T_調査対象河川流域" ADD COLUMN "河川区分コード" SMALLINT;
