// The classroom with the desktop shell stood in for by a scripted bridge: Nyela's speech waits until the
// test lets it end, so the test drives the narration step by step.

import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { ARTIFACTS, screenshot, settleCall, settled, startHarness, stillness } from './harness.mjs';
import { inReach } from './fixtures/in-reach.mjs';
import {
  PLAN, SEGMENTS_BY_INDEX, SIGN_IN, STORED_LESSON, classroomCalls, openClassroom, startClass, step,
} from './classroom-fixtures.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

const GREETING =
  'Good day, class! I am Nyela. Today in Mathematics, we are learning about Adding Fractions. Sit up, listen well, and let us begin!';

const spoken = async (calls) => (await calls()).filter((c) => c.name === 'speak_text').map((c) => c.args.text);
const kinds = (page) => page.locator('[data-kind]').evaluateAll((els) => els.map((e) => e.dataset.kind));

describe('a stored lesson', () => {
  it('plays without a segment command, checks an answer and saves the summary; a word the question points at is drawn in bold', async () => {
    // The first check question as the model wrote it: its opening comes off, its bold word is drawn as such.
    const [same, different] = STORED_LESSON.segments;
    const pointed = { ...same, check_question: 'Question 1 of 2: What is 1/5 + 2/5 in its **lowest** terms?' };
    const bridge = {
      ...SIGN_IN,
      get_generated_lesson: { resolve: { ...STORED_LESSON, segments: [pointed, different] } },
      speak_text: { deferred: true },
      classroom_evaluate_answer: { resolve: { is_correct: false, feedback: 'Good try!', remediation: 'Add only the tops.' } },
    };
    const { page, calls, problems } = await harness.newPage({ bridge });
    await openClassroom(harness, page);
    await startClass(page, 'Adding  Fractions');

    await page.getByRole('heading', { name: GREETING }).waitFor();
    assert.deepEqual(await classroomCalls(calls), [
      { name: 'get_generated_lesson', args: { subject: 'Mathematics', topic: 'Adding  Fractions', classLevel: 'JSS1' } },
      { name: 'speak_text', args: { text: GREETING } },
    ]);
    await settleCall(page, 'speak_text'); // the greeting ends: the lesson starts by itself

    await page.getByText('Pre-loaded').waitFor();
    assert.equal(await page.getByText('Segment 1 of 2 · Same denominators').count(), 1);
    for (let i = 0; i < 3; i += 1) {
      await settleCall(page, 'speak_text');
      await page.waitForFunction((n) => document.querySelectorAll('[data-kind]').length === n, i + 2);
    }
    assert.deepEqual(await kinds(page), ['heading', 'write', 'equation', 'highlight']);
    assert.equal(await page.locator('[data-kind="equation"] .katex').count(), 1);
    assert.ok(!(await page.locator('[data-testid="whiteboard"]').innerText()).includes('$'));
    await stillness(page, '[data-testid="whiteboard"]'); // the highlight is written and its stroke drawn
    await screenshot(page, 'classroom-board');
    await page.getByRole('button', { name: 'Projector mode — large text, readable from the back row' }).click();
    await page.getByRole('button', { name: 'Projector mode — large text, readable from the back row', pressed: true }).waitFor();
    await stillness(page, '[data-testid="whiteboard"]');
    await screenshot(page, 'classroom-board-projector');
    await page.getByRole('button', { name: 'Projector mode — large text, readable from the back row' }).click();

    await settleCall(page, 'speak_text'); // the last step: the question
    await page.getByText('Nyela asks the class').waitFor();
    const asked = page.getByText('Nyela asks the class').locator('xpath=following-sibling::p[1]');
    assert.equal(await asked.innerHTML(), 'What is 1/5 + 2/5 in its <strong>lowest</strong> terms?');
    assert.equal(await page.getByText('Voice unavailable — type instead').count(), 1);
    assert.equal(await page.getByRole('button', { name: 'Check' }).isDisabled(), true);
    await page.getByPlaceholder("Type or speak (Space) a student's answer…").fill('  4/10 ');
    await page.getByPlaceholder("Type or speak (Space) a student's answer…").press('Enter');
    await page.getByText('Not quite').waitFor();
    assert.equal(await page.getByText('Add only the tops.').count(), 1);
    await screenshot(page, 'classroom-question-pointed-word');
    const evaluation = (await calls()).find((c) => c.name === 'classroom_evaluate_answer');
    assert.deepEqual(evaluation.args, {
      subject: 'Mathematics', topic: 'Adding  Fractions', question: 'What is 1/5 + 2/5 in its **lowest** terms?', studentAnswer: '4/10',
    });
    assert.equal((await spoken(calls)).at(-1), 'Good try! Add only the tops.');

    await page.getByRole('button', { name: 'Continue lesson' }).click();
    await page.getByText('Segment 2 of 2 · Different denominators').waitFor();
    await settleCall(page, 'speak_text'); // the feedback
    await settleCall(page, 'speak_text');
    await settleCall(page, 'speak_text');
    await page.getByRole('button', { name: 'Finish lesson' }).click();
    await page.getByText('Lesson complete 🎉').waitFor();
    assert.equal((await spoken(calls)).at(-1), 'Well done, class. That is the end of our lesson today. Keep practising!');
    assert.equal(await page.getByText('None — well done, class!').count(), 0);
    assert.equal(
      await page.getByRole('heading', { name: 'Questions Nyela asked' }).locator('xpath=following-sibling::ul[1]/li[1]/span').innerHTML(),
      'What is 1/5 + 2/5 in its <strong>lowest</strong> terms?',
    );
    await screenshot(page, 'classroom-done');

    const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Save summary' }).click()]);
    assert.equal(download.suggestedFilename(), 'class-summary-adding-fractions.txt');
    const date = await page.evaluate(() => new Date().toLocaleDateString());
    assert.equal(
      await readFile(await download.path(), 'utf8'),
      [
        'ORVANE CLASS SUMMARY',
        `Adding Fractions — Mathematics, JSS1 — ${date}`,
        '',
        'TOPICS COVERED:',
        '  - Same denominators',
        '  - Different denominators',
        '',
        'QUESTIONS NYELA ASKED:',
        '  - What is 1/5 + 2/5 in its lowest terms? (needs revision)',
        '  - What is 1/2 + 1/4? (not answered)',
        '',
        'HOMEWORK:',
        '  - (generate a lesson note to include homework)',
        '',
        'TOPICS TO REVISIT:',
        '  - Same denominators',
      ].join('\n'),
    );
    assert.equal((await calls()).filter((c) => c.name === 'classroom_teach_segment' || c.name === 'classroom_plan_lesson').length, 0);
    assert.deepEqual(problems, []);
  });
});

describe('a live lesson', () => {
  const live = {
    ...SIGN_IN,
    get_generated_lesson: { resolve: null },
    classroom_plan_lesson: { resolve: PLAN },
    classroom_teach_segment: { lookup: { arg: 'segmentIndex', values: SEGMENTS_BY_INDEX } },
    speak_text: { deferred: true },
  };
  const lesson = { subject: 'Mathematics', topic: 'Adding Fractions', classLevel: 'JSS1' };
  const segmentCall = (segmentIndex) => ({
    name: 'classroom_teach_segment',
    args: { ...lesson, segmentTitle: PLAN.segment_titles[segmentIndex - 1], segmentIndex, totalSegments: 3 },
  });

  it('plans, fetches segment 1 and prefetches the next; pause, skip and end class', async () => {
    const { page, calls, problems } = await harness.newPage({ bridge: live });
    await openClassroom(harness, page);
    await page.getByRole('button', { name: 'Class level' }).click();
    await page.getByRole('option', { name: 'JSS1' }).click();
    await startClass(page, '  Adding Fractions ');
    await page.getByRole('heading', { name: GREETING }).waitFor();
    await page.getByRole('button', { name: 'Start teaching' }).click();
    await page.getByText('Segment 1 of 3 · Same denominators').waitFor();
    await page.waitForFunction(() => window.__calls.filter((c) => c.name === 'classroom_teach_segment').length === 2);
    assert.deepEqual(await classroomCalls(calls), [
      { name: 'get_generated_lesson', args: lesson },
      { name: 'classroom_plan_lesson', args: lesson },
      { name: 'speak_text', args: { text: GREETING } },
      { name: 'stop_speaking', args: {} },
      segmentCall(1),
      segmentCall(2),
      { name: 'speak_text', args: { text: 'Today we add fractions.' } },
    ]);
    // The greeting was cut short by the click: its late end starts nothing a second time.
    await settleCall(page, 'speak_text');
    await settled(page);
    assert.equal((await calls()).filter((c) => c.name === 'classroom_teach_segment').length, 2);

    // Pause: silence and wait; play: the same step from its start.
    await page.getByRole('button', { name: 'Pause' }).click();
    await page.getByRole('button', { name: 'Play' }).waitFor();
    await page.getByRole('button', { name: 'Play' }).click();
    await page.getByRole('button', { name: 'Pause' }).waitFor();
    const afterPause = (await classroomCalls(calls)).slice(7);
    assert.deepEqual(afterPause, [
      { name: 'stop_speaking', args: {} },
      { name: 'stop_speaking', args: {} },
      { name: 'speak_text', args: { text: 'Today we add fractions.' } },
    ]);
    await settleCall(page, 'speak_text'); // the narration cut off by the pause ends late: ignored
    await settled(page);
    assert.deepEqual(await kinds(page), ['heading']);
    await settleCall(page, 'speak_text');
    await page.waitForFunction(() => document.querySelectorAll('[data-kind]').length === 2);

    // Skip to the question: every element of the segment stands whole.
    await page.getByRole('button', { name: 'Skip to question' }).click();
    await page.getByText('What is 1/5 + 2/5?').waitFor();
    assert.deepEqual(await kinds(page), ['heading', 'write', 'equation', 'highlight']);
    assert.equal(await page.getByText('Keep the denominator the same!', { exact: true }).count(), 1);
    assert.equal(await page.getByRole('button', { name: 'Pause' }).count(), 0);

    // Continue: segment 2 comes from the advance fetch, and segment 3 is fetched ahead.
    await page.getByRole('button', { name: 'Continue lesson' }).click();
    await page.getByText('Segment 2 of 3 · Different denominators').waitFor();
    await page.waitForFunction(() => window.__calls.filter((c) => c.name === 'classroom_teach_segment').length === 3);
    assert.deepEqual((await calls()).filter((c) => c.name === 'classroom_teach_segment').at(-1), segmentCall(3));

    await page.getByRole('button', { name: 'End class' }).click();
    await page.getByRole('heading', { name: 'Teach a Class' }).waitFor();
    assert.equal(await page.getByPlaceholder('Topic — e.g. Adding fractions').inputValue(), '  Adding Fractions ');
    const before = (await calls()).length;
    while (await page.evaluate(() => window.__deferred.length)) await settleCall(page, 'speak_text');
    await settled(page);
    assert.equal(await page.getByRole('heading', { name: 'Teach a Class' }).count(), 1);
    assert.equal((await calls()).length, before);
    assert.deepEqual(problems, []);
  });

  it('once the speech engine has failed, the rest of the lesson is spoken without it; the next lesson tries it again', async () => {
    const bridge = {
      ...live,
      speak_text: { reject: 'Speech engine returned an error.' },
    };
    const { page, calls, context } = await harness.newPage({ bridge });
    // No voice in the web view either: each narration takes its reading time.
    await context.addInitScript(() => {
      if (window.speechSynthesis) window.speechSynthesis.getVoices = () => [];
    });
    await page.clock.install();
    await openClassroom(harness, page);
    await startClass(page, 'Adding Fractions');
    // The greeting is the engine's one try: its reading time starts once its speak_text has failed.
    await page.getByRole('heading', { name: GREETING }).waitFor();
    await page.waitForFunction(() => window.__calls.some((c) => c.name === 'speak_text'));
    await settled(page);
    await page.clock.runFor(60 * GREETING.length);
    await page.getByText('Segment 1 of 3 · Same denominators').waitFor();
    // Each later narration starts its reading time as its step comes on the board.
    for (const [i, { narration }] of SEGMENTS_BY_INDEX[1].board_steps.entries()) {
      await page.waitForFunction((n) => document.querySelectorAll('[data-kind]').length === n, i + 1);
      await settled(page);
      await page.clock.runFor(Math.max(1500, 60 * narration.length));
    }
    await page.getByText('What is 1/5 + 2/5?').waitFor();
    assert.deepEqual(await kinds(page), ['heading', 'write', 'equation', 'highlight']);
    assert.deepEqual(await spoken(calls), [GREETING]);

    // A new lesson asks the engine again.
    await page.getByRole('button', { name: 'End class' }).click();
    await startClass(page, 'Adding Fractions');
    await page.getByRole('heading', { name: GREETING }).waitFor();
    await page.waitForFunction(() => window.__calls.filter((c) => c.name === 'speak_text').length === 2);
    assert.deepEqual(await spoken(calls), [GREETING, GREETING]);
  });
});

describe('one check at a time', () => {
  it('Enter while a check is out does nothing, as the button does; once it is back, Enter checks again', async () => {
    const bridge = {
      ...SIGN_IN,
      get_generated_lesson: { resolve: STORED_LESSON },
      speak_text: { resolve: null },
      classroom_evaluate_answer: { deferred: true },
    };
    const { page, calls, problems } = await harness.newPage({ bridge });
    const evaluations = async () => (await calls()).filter((c) => c.name === 'classroom_evaluate_answer').length;
    await openClassroom(harness, page);
    await startClass(page, 'Adding Fractions');
    await page.getByText('What is 1/5 + 2/5?').waitFor();
    const answerField = page.getByPlaceholder("Type or speak (Space) a student's answer…");
    await answerField.fill('3/5');
    for (let i = 0; i < 3; i += 1) await answerField.press('Enter');
    await settled(page);
    assert.equal(await evaluations(), 1);
    assert.equal(await page.getByRole('button', { name: 'Check' }).isDisabled(), true);

    await settleCall(page, 'classroom_evaluate_answer', { resolve: { is_correct: true, feedback: 'Yes! Three fifths.', remediation: '' } });
    await page.getByText('Yes! Three fifths.').waitFor();
    await settled(page);
    assert.equal(await evaluations(), 1);
    assert.equal(await page.getByText('Correct', { exact: true }).count(), 1);
    assert.deepEqual((await spoken(calls)).filter((text) => text === 'Yes! Three fifths.'), ['Yes! Three fifths.']);

    await answerField.press('Enter');
    await page.waitForFunction(() => window.__calls.filter((c) => c.name === 'classroom_evaluate_answer').length === 2);
    assert.deepEqual(problems, []);
  });
});

describe('checks that outlive their moment', () => {
  it('a check pending when the teacher moves on leaves the next Check free, and is neither shown, spoken nor counted', async () => {
    const bridge = {
      ...SIGN_IN,
      get_generated_lesson: { resolve: STORED_LESSON },
      speak_text: { deferred: true },
      classroom_evaluate_answer: { deferred: true },
    };
    const { page, calls, problems } = await harness.newPage({ bridge });
    await openClassroom(harness, page);
    await startClass(page, 'Adding Fractions');
    await settleCall(page, 'speak_text'); // the greeting ends: the lesson starts by itself
    await page.getByRole('button', { name: 'Skip to question' }).click();
    await page.getByText('What is 1/5 + 2/5?').waitFor();
    const answerField = page.getByPlaceholder("Type or speak (Space) a student's answer…");
    await answerField.fill('2/5');
    await page.getByRole('button', { name: 'Check' }).click();
    await page.waitForFunction(() => window.__deferred.some((d) => d.name === 'classroom_evaluate_answer'));

    // The next question can be checked while the first one's check is still out.
    await page.getByRole('button', { name: 'Continue lesson' }).click();
    await page.getByText('Segment 2 of 2 · Different denominators').waitFor();
    await page.getByRole('button', { name: 'Skip to question' }).click();
    await page.getByText('What is 1/2 + 1/4?').waitFor();
    await answerField.fill('3/4');
    assert.equal(await page.getByRole('button', { name: 'Check' }).isDisabled(), false);
    assert.equal(await page.locator('button .animate-spin').count(), 0);

    const spokenBefore = await spoken(calls);
    await settleCall(page, 'classroom_evaluate_answer', {
      resolve: { is_correct: false, feedback: 'Late feedback.', remediation: '' },
    });
    await settled(page);
    assert.equal(await page.getByText('Late feedback.').count(), 0);
    assert.equal(await page.getByText('Not quite').count(), 0);
    assert.deepEqual(await spoken(calls), spokenBefore);
    assert.equal(await page.getByRole('button', { name: 'Check' }).isDisabled(), false);

    // The class never saw the first question's verdict: it counts as not answered, as the second does.
    await page.getByRole('button', { name: 'Finish lesson' }).click();
    await page.getByText('Lesson complete 🎉').waitFor();
    assert.equal(await page.getByText('Late feedback.').count(), 0);
    assert.equal(await page.getByLabel('needs revision').count(), 0);
    assert.equal(await page.getByLabel('not answered').count(), 2);
    assert.deepEqual(problems, []);
  });

  it('a check that fails after Continue lesson shows its failure on its own card at most, never on the next question', async () => {
    const failure = 'The AI could not produce valid JSON (Ollama error 500: model crashed). Try a more capable model (e.g. qwen2.5:7b-instruct).';
    const answerField = (page) => page.getByPlaceholder("Type or speak (Space) a student's answer…");
    // Checks the first question, the check held back, and continues.
    const checkAndContinue = async (page) => {
      await page.getByText('What is 1/5 + 2/5?').waitFor();
      await answerField(page).fill('2/5');
      await page.getByRole('button', { name: 'Check' }).click();
      await page.waitForFunction(() => window.__deferred.some((d) => d.name === 'classroom_evaluate_answer'));
      await page.getByRole('button', { name: 'Continue lesson' }).click();
    };
    // The next question is checked and judged: its card holds its own verdict and no failure.
    const checkSecond = async (page) => {
      await page.getByText('What is 1/2 + 1/4?').waitFor();
      await answerField(page).fill('3/4');
      await page.getByRole('button', { name: 'Check' }).click();
      await settleCall(page, 'classroom_evaluate_answer', { resolve: { is_correct: true, feedback: 'Three quarters, yes.', remediation: '' } });
      await page.getByText('Three quarters, yes.').waitFor();
      assert.equal(await page.getByRole('alert').count(), 0);
    };

    // The failure comes back once the next question is on screen.
    {
      const bridge = {
        ...SIGN_IN,
        get_generated_lesson: { resolve: STORED_LESSON },
        speak_text: { resolve: null },
        classroom_evaluate_answer: { deferred: true },
      };
      const { page, problems } = await harness.newPage({ bridge });
      await openClassroom(harness, page);
      await startClass(page, 'Adding Fractions');
      await checkAndContinue(page);
      await page.getByText('What is 1/2 + 1/4?').waitFor();
      await settleCall(page, 'classroom_evaluate_answer', { reject: failure });
      await settled(page);
      assert.equal(await page.getByRole('alert').count(), 0);
      await checkSecond(page);
      assert.deepEqual(problems, []);
    }

    // The failure comes back while the next live segment is still on its way: the first card, still on
    // screen, shows it, and the next segment clears it.
    {
      const bridge = {
        ...SIGN_IN,
        get_generated_lesson: { resolve: null },
        classroom_plan_lesson: { resolve: PLAN },
        classroom_teach_segment: { deferred: true },
        speak_text: { resolve: null },
        classroom_evaluate_answer: { deferred: true },
      };
      const { page, problems } = await harness.newPage({ bridge });
      await openClassroom(harness, page);
      await startClass(page, 'Adding Fractions');
      await settleCall(page, 'classroom_teach_segment', { resolve: SEGMENTS_BY_INDEX[1] });
      await checkAndContinue(page);
      await settleCall(page, 'classroom_evaluate_answer', { reject: failure });
      await page.getByRole('alert').waitFor();
      assert.equal(await page.getByRole('alert').textContent(), failure);
      assert.equal(await page.getByText('What is 1/5 + 2/5?').count(), 1);
      await settleCall(page, 'classroom_teach_segment', { resolve: SEGMENTS_BY_INDEX[2] });
      await checkSecond(page);
      assert.deepEqual(problems, []);
    }
  });

  it('Check in the done view shows its result and speaks its feedback', async () => {
    const bridge = {
      ...SIGN_IN,
      get_generated_lesson: { resolve: STORED_LESSON },
      speak_text: { resolve: null },
      classroom_evaluate_answer: { deferred: true },
    };
    const { page, calls, problems } = await harness.newPage({ bridge });
    await openClassroom(harness, page);
    await startClass(page, 'Adding Fractions');
    // Every narration ends at once: each segment runs to its question by itself.
    await page.getByText('What is 1/5 + 2/5?').waitFor();
    await page.getByRole('button', { name: 'Continue lesson' }).click();
    await page.getByText('What is 1/2 + 1/4?').waitFor();
    await page.getByRole('button', { name: 'Finish lesson' }).click();
    await page.getByText('Lesson complete 🎉').waitFor();

    await page.getByPlaceholder("Type or speak (Space) a student's answer…").fill('2/4');
    await page.getByRole('button', { name: 'Check' }).click();
    const evaluation = await page.waitForFunction(() => window.__calls.find((c) => c.name === 'classroom_evaluate_answer'));
    assert.deepEqual((await evaluation.jsonValue()).args, {
      subject: 'Mathematics', topic: 'Adding Fractions', question: 'What is 1/2 + 1/4?', studentAnswer: '2/4',
    });
    await settleCall(page, 'classroom_evaluate_answer', {
      resolve: { is_correct: false, feedback: 'Not yet.', remediation: 'Make the bottoms match first.' },
    });
    await page.getByText('Not quite').waitFor();
    assert.equal(await page.getByText('Make the bottoms match first.').count(), 1);
    await page.waitForFunction(() => window.__calls.at(-1).name === 'speak_text');
    assert.equal((await spoken(calls)).at(-1), 'Not yet. Make the bottoms match first.');
    // The summary takes the verdict in.
    assert.equal(await page.getByLabel('needs revision').count(), 1);
    assert.deepEqual(problems, []);
  });
});

describe('Continue while the next segment is on its way', () => {
  const live = {
    ...SIGN_IN,
    get_generated_lesson: { resolve: null },
    classroom_plan_lesson: { resolve: PLAN },
    classroom_teach_segment: { deferred: true },
    speak_text: { resolve: null },
  };
  const segmentsAskedFor = async (calls) =>
    (await calls()).filter((c) => c.name === 'classroom_teach_segment').map((c) => c.args.segmentIndex);
  const PROJECTOR = 'Projector mode — large text, readable from the back row';
  // Counts, in the page, every change after which the wait's label is on screen.
  const countWaits = () => {
    window.__preparing = 0;
    new MutationObserver(() => {
      if (document.body?.innerText.includes('Preparing the next part…')) window.__preparing += 1;
    }).observe(document, { subtree: true, childList: true, characterData: true });
  };

  // A live lesson at its first question, the second segment asked for ahead of time and held back.
  async function atFirstQuestion(page) {
    await openClassroom(harness, page);
    await startClass(page, 'Adding Fractions');
    await settleCall(page, 'classroom_teach_segment', { resolve: SEGMENTS_BY_INDEX[1] });
    await page.getByText('What is 1/5 + 2/5?').waitFor();
    await page.waitForFunction(() => window.__deferred.some((d) => d.name === 'classroom_teach_segment'));
  }

  it('the button waits, disabled, beside the spinner while End class stays in reach; the segment goes on with the lesson', async () => {
    const { page, calls, problems } = await harness.newPage({ bridge: live });
    await atFirstQuestion(page);
    await page.getByRole('button', { name: 'Continue lesson' }).click();
    const waiting = page.getByRole('button', { name: 'Preparing the next part…' });
    await waiting.waitFor();
    assert.equal(await waiting.isDisabled(), true);
    // The spinner of every loading indicator: a full turn a second, linear, for ever.
    const turn = await waiting.locator('svg').evaluate((svg) => {
      const style = getComputedStyle(svg);
      return [style.animationDuration, style.animationTimingFunction, style.animationIterationCount];
    });
    assert.deepEqual(turn, ['1s', 'linear', 'infinite']);
    // The question stays on screen, and a second press finds the button disabled.
    assert.equal(await page.getByText('What is 1/5 + 2/5?').count(), 1);
    // The card takes no more checks: its answer box and Check wait with it.
    const answerField = page.getByPlaceholder("Type or speak (Space) a student's answer…");
    assert.equal(await answerField.isDisabled(), true);
    assert.equal(await page.getByRole('button', { name: 'Check' }).isDisabled(), true);
    const box = await waiting.boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    await settled(page);
    assert.deepEqual(await segmentsAskedFor(calls), [1, 2]);
    assert.deepEqual(await page.evaluate(inReach, 'End class'), { inside: true, uncovered: true });

    // The same on the big screen.
    await page.getByRole('button', { name: PROJECTOR }).click();
    await page.getByRole('button', { name: PROJECTOR, pressed: true }).waitFor();
    assert.equal(await waiting.isDisabled(), true);
    assert.deepEqual(await page.evaluate(inReach, 'End class'), { inside: true, uncovered: true });
    // What the class sees: the view, not the whole page.
    mkdirSync(ARTIFACTS, { recursive: true });
    await page.screenshot({ path: join(ARTIFACTS, 'classroom-continue-preparing.png') });

    // The segment arrives: the lesson goes on as ever, the next one asked for ahead.
    await settleCall(page, 'classroom_teach_segment', { resolve: SEGMENTS_BY_INDEX[2] });
    await page.getByText('Segment 2 of 3 · Different denominators').waitFor();
    await page.getByText('What is 1/2 + 1/4?').waitFor();
    assert.equal(await page.getByRole('button', { name: 'Continue lesson' }).isDisabled(), false);
    assert.equal(await waiting.count(), 0);
    assert.deepEqual(await segmentsAskedFor(calls), [1, 2, 3]);
    assert.deepEqual(problems, []);
  });

  it('End class during the wait ends the class, and the segment that comes late changes nothing', async () => {
    const { page, calls, problems } = await harness.newPage({ bridge: live });
    await atFirstQuestion(page);
    await page.getByRole('button', { name: 'Continue lesson' }).click();
    await page.getByRole('button', { name: 'Preparing the next part…' }).waitFor();
    await page.getByRole('button', { name: 'End class' }).click();
    await page.getByRole('heading', { name: 'Teach a Class' }).waitFor();
    const before = (await calls()).length;
    await settleCall(page, 'classroom_teach_segment', { resolve: SEGMENTS_BY_INDEX[2] });
    await settled(page);
    assert.equal(await page.getByRole('heading', { name: 'Teach a Class' }).count(), 1);
    assert.equal(await page.getByRole('alert').count(), 0);
    assert.equal((await calls()).length, before);
    assert.deepEqual(problems, []);
  });

  it('a segment that fails during the wait sends the teacher back to the set-up view, as any failed segment does', async () => {
    const { page, problems } = await harness.newPage({ bridge: live });
    await atFirstQuestion(page);
    await page.getByRole('button', { name: 'Continue lesson' }).click();
    await page.getByRole('button', { name: 'Preparing the next part…' }).waitFor();
    await settleCall(page, 'classroom_teach_segment', { reject: 'Ollama error 500: model crashed' });
    await page.getByRole('heading', { name: 'Teach a Class' }).waitFor();
    assert.equal(await page.getByRole('alert').textContent(), 'Nyela could not prepare this segment.');
    assert.deepEqual(problems, []);
  });

  it('a next segment that came while the question was on screen goes on at once, without the wait', async () => {
    const { page, problems } = await harness.newPage({ bridge: live });
    await atFirstQuestion(page);
    await settleCall(page, 'classroom_teach_segment', { resolve: SEGMENTS_BY_INDEX[2] });
    await settled(page);
    await page.evaluate(countWaits);
    await page.getByRole('button', { name: 'Continue lesson' }).click();
    await page.getByText('What is 1/2 + 1/4?').waitFor();
    assert.equal(await page.evaluate(() => window.__preparing), 0);
    assert.deepEqual(problems, []);
  });

  it('a stored lesson, and Finish lesson, have nothing to wait for', async () => {
    const { page, problems } = await harness.newPage({
      bridge: { ...SIGN_IN, get_generated_lesson: { resolve: STORED_LESSON }, speak_text: { resolve: null } },
    });
    await page.addInitScript(countWaits);
    await openClassroom(harness, page);
    await startClass(page, 'Adding Fractions');
    await page.getByText('What is 1/5 + 2/5?').waitFor();
    await page.getByRole('button', { name: 'Continue lesson' }).click();
    await page.getByText('What is 1/2 + 1/4?').waitFor();
    await page.getByRole('button', { name: 'Finish lesson' }).click();
    await page.getByText('Lesson complete 🎉').waitFor();
    assert.equal(await page.evaluate(() => window.__preparing), 0);
    assert.deepEqual(problems, []);
  });
});

describe('bad input', () => {
  const cases = [
    ['a plan with no titles', { classroom_plan_lesson: { resolve: { title: 'Empty', segment_titles: [] } } }, 'Nyela could not plan the lesson.'],
    ['a plan reply with missing fields', { classroom_plan_lesson: { resolve: { title: 'No list' } } }, 'Nyela could not plan the lesson.'],
    ['a segment reply with missing fields', { classroom_teach_segment: { resolve: { check_question: 'Why?' } } }, 'Nyela could not prepare this segment.'],
    ['a failing plan', { classroom_plan_lesson: { reject: 'Could not understand the lesson plan: missing field `segment_titles` at line 1 column 20' } },
      'Could not understand the lesson plan: missing field `segment_titles` at line 1 column 20'],
  ];
  it('a reply the lesson cannot go on with sends the teacher back to the set-up view with its sentence; pre-generating', async () => {
    const bridge = {
      ...SIGN_IN,
      get_generated_lesson: { resolve: null },
      classroom_plan_lesson: { resolve: PLAN },
      classroom_teach_segment: { resolve: SEGMENTS_BY_INDEX[1] },
      speak_text: { resolve: null },
    };
    const { page, problems } = await harness.newPage({ bridge });
    await openClassroom(harness, page);
    for (const [n, [what, answers, shown]] of cases.entries()) {
      await page.evaluate((a) => Object.assign(window.__bridgeTable, a), { ...bridge, ...answers });
      await startClass(page, 'Fractions');
      // The start clears the last case's sentence before it asks for the lesson.
      await page.waitForFunction((k) => window.__calls.filter((c) => c.name === 'get_generated_lesson').length === k, n + 1);
      await page.getByRole('alert').waitFor();
      assert.equal(await page.getByRole('alert').textContent(), shown, what);
    }

    // Pre-generating: a status line while it runs and after; a failure shows its text instead.
    await page.evaluate(() => (window.__bridgeTable.bake_lesson = { deferred: true }));
    await page.getByRole('button', { name: 'Pre-generate' }).click();
    await page.getByText('Pre-generating the full lesson… this runs once and can take a few minutes.').waitFor();
    assert.equal(await page.getByRole('button', { name: 'Pre-generate' }).isDisabled(), true);
    await settleCall(page, 'bake_lesson', { resolve: STORED_LESSON });
    await page.getByText('Saved "Adding Fractions" (2 segments). It will now play instantly and can be exported in a pack.').waitFor();
    await page.getByRole('button', { name: 'Pre-generate' }).click();
    await settleCall(page, 'bake_lesson', { reject: 'Could not understand the teaching segment: missing field `narration` at line 3 column 9' });
    await page.getByRole('alert').filter({ hasText: 'Could not understand the teaching segment' }).waitFor();
    assert.equal(await page.getByText('Saved "Adding Fractions"', { exact: false }).count(), 0);
    const bakes = (await page.evaluate(() => window.__calls)).filter((c) => c.name === 'bake_lesson');
    assert.deepEqual(bakes.map((c) => c.args), Array(2).fill({ subject: 'Mathematics', topic: 'Fractions', classLevel: 'JSS1' }));
    assert.deepEqual(problems, []);
  });

  it('a formula that does not parse shows as its text; a segment with no steps goes to its question; a failed check says so in the card', async () => {
    const bridge = {
      ...SIGN_IN,
      get_generated_lesson: {
        resolve: {
          ...STORED_LESSON,
          segments: [
            { title: 'Broken', board_steps: [step('equation', '\\frac{1}{', 'A broken formula.')], check_question: 'Still fine?' },
            { title: 'Empty', board_steps: [], check_question: 'Nothing on the board?' },
          ],
        },
      },
      speak_text: { deferred: true },
      classroom_evaluate_answer: { reject: { message: 'not a text' } },
    };
    const { page, problems } = await harness.newPage({ bridge });
    await openClassroom(harness, page);
    await startClass(page, 'Fractions');
    await page.getByRole('button', { name: 'Start teaching' }).click();
    await page.locator('.katex-error').waitFor();
    assert.equal(await page.locator('.katex-error').textContent(), '\\frac{1}{');
    await settleCall(page, 'speak_text');
    await settleCall(page, 'speak_text');
    await page.getByText('Still fine?').waitFor();
    await page.getByPlaceholder("Type or speak (Space) a student's answer…").fill('yes');
    await page.getByRole('button', { name: 'Check' }).click();
    assert.equal(await page.getByRole('alert').textContent(), 'Nyela could not evaluate the answer.');
    await page.getByRole('button', { name: 'Continue lesson' }).click();
    await page.getByText('Nothing on the board?').waitFor();
    assert.equal(await page.getByRole('alert').count(), 0);
    assert.deepEqual(problems, []);
  });
});

describe('browser mode', () => {
  it('"Start Class" says Nyela could not plan the lesson; a blank topic asks for one', async () => {
    const { page, problems } = await harness.newPage();
    await page.goto(`${harness.url}/login`);
    await page.getByLabel('Username').fill('teacher');
    await page.getByLabel('Password', { exact: true }).fill('mentor4821');
    await page.getByRole('button', { name: 'Sign In' }).click();
    await page.waitForURL('**/dashboard');
    await page.getByRole('link', { name: 'Teach' }).first().click();
    await page.getByRole('button', { name: 'Start Class' }).click();
    assert.equal(await page.getByRole('alert').textContent(), 'Nyela asks: “What are we learning about today?” — enter a topic to begin.');
    assert.equal(await page.getByRole('button', { name: 'Pre-generate' }).isDisabled(), true);
    await screenshot(page, 'classroom-setup');
    await startClass(page, 'Fractions');
    await page.getByText('Nyela could not plan the lesson.').waitFor();
    assert.deepEqual(problems, []);
  });
});
