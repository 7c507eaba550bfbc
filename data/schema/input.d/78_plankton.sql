-- The plankton result rows take 入力順1 from their own row number: the
-- generic MAX + 1 numbering of the name check does not apply to them.
DROP TRIGGER IF EXISTS "TR_プランクトン調査結果_入力順1";
DROP INDEX IF EXISTS "IX_プランクトン調査結果_入力順1";
