-- Literature, previous surveys and interviews.

-- The previous-survey species rows number themselves (入力順1 is their
-- AutoNumber): the running-number triggers of the name check have nothing
-- left to do.
DROP TRIGGER IF EXISTS "TR_前回調査データ_入力順1";
DROP TRIGGER IF EXISTS "TR_前回調査データ_ダム湖_入力順1";

-- One interview record, literature summary row and identification-literature
-- row per place in a project's list.
CREATE INDEX "IX_指導助言聞き取り_業務コード_整列番号" ON "T_指導助言聞き取り" ("業務コード", "整列番号");
CREATE INDEX "IX_同定文献調査_文献コード" ON "T_同定文献調査" ("文献コード");
