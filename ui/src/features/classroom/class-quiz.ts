// The class quiz's answers as the dialog shows them under "Answer: ".

// The word a model may write before its answer: "Answer:", "ANSWER -", "**Answer:**", "Ans:".
const ANSWER_WORD = /^\s*(\*\*|__|\*|_)?(?:answer|ans\.?)(?:\s*:|\s+[-–—](?=\s))\1?\s*/i;

/** An answer without the word "Answer" of its own, so that it is not said twice; nothing but the word stays as written. */
export function answerWithoutWord(answer: string): string {
  const found = ANSWER_WORD.exec(answer);
  if (!found) return answer;
  const rest = answer.slice(found[0].length);
  return rest.trim() ? rest : answer;
}
