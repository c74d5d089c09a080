// The teacher dashboard in the built interface: browser mode on its sample data, and a scripted bridge
// standing in for the desktop shell (exact commands, stale loads, failures, 2,000 students).

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { screenshot, settled, signIn, startHarness } from './harness.mjs';
import { tableFaults } from './fixtures/table-fits.mjs';
import { teacherPage } from './teacher-bridge.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

const student = (id, full_name, class_level, status = 'active') => ({
  id, full_name, class_level, avatar_url: null, streak_days: 0, total_points: 0, created_at: '2026-01-15 08:00:00', status,
});
const progress = (student_id, topic_id, status, score, mastery_level) => ({
  id: `${student_id}-${topic_id}`, student_id, topic_id, status, score, time_spent_seconds: 0, last_accessed: null, mastery_level,
});

const STUDENTS = [student('s1', 'Chiamaka Okafor', 'Pry 5'), student('s2', 'Tunde Adeyemi', 'Pry 5'), student('s3', 'Amina Bello', 'Pry 6')];
const PROGRESS = {
  s1: [progress('s1', 'maths-pry5-t1', 'completed', 85, 'mastered'), progress('s1', 'maths-pry5-t2', 'in_progress', 40, 'needs_attention')],
  s2: [],
  s3: [progress('s3', 'maths-pry6-t1', 'completed', 71.5, 'working_towards')],
};
const overview = (o) => ({
  total_students: 2, average_score: 62.5, mastered_count: 1, working_towards_count: 0, needs_attention_count: 1, total_work_assigned: 8, ...o,
});
const DASHBOARD = {
  get_class_overview: { resolve: overview() },
  get_all_students: { resolve: STUDENTS },
  get_student_progress: { lookup: { arg: 'studentId', values: PROGRESS } },
  set_student_status: { resolve: null },
  delete_student: { resolve: null },
  update_student: { resolve: null },
};

const row = (page, name) => page.locator('tbody tr').filter({ hasText: name });
const cells = (locator) => locator.locator('td').allInnerTexts();
const text = async (page, selector) => (await page.locator(selector).innerText()).replace(/\s+/g, ' ').trim();

describe('dashboard in browser mode', () => {
  it('shows the class score, the mastery cards and one row per sample student', async () => {
    const { page, problems } = await harness.newPage();
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'teacher', 'mentor4821');
    await page.waitForURL('**/dashboard');
    await page.locator('tbody tr').nth(4).waitFor();

    // 68 × 1.04 = 70.72; shares of 5 students.
    const card = page.locator('section').filter({ hasText: 'Overall Class Score' });
    assert.equal((await card.innerText()).replace(/\s+/g, ' '), 'Overall Class Score 68% Grade average: 71% Work Assigned 22 Total students: 5');
    for (const [label, count, share] of [['Mastered', '2', '40%'], ['Working Towards', '2', '40%'], ['Needs Attention', '1', '20%']]) {
      assert.equal(await text(page, `section[aria-label="${label}"]`), `${count} ${share} of class ${label}`);
    }

    const rows = await page.locator('tbody tr').evaluateAll((trs) =>
      trs.map((tr) => {
        const avatar = tr.querySelector('td span[aria-hidden]');
        const [, work, score] = tr.querySelectorAll('td');
        return {
          initials: avatar.textContent,
          avatar: getComputedStyle(avatar).backgroundColor,
          name: tr.querySelector('td [data-name]').textContent,
          work: work.textContent,
          score: score.textContent,
          scoreColor: getComputedStyle(score.querySelector('span')).color,
          counts: [...tr.querySelectorAll('td:nth-child(n+4):nth-child(-n+6)')].map((td) => td.textContent),
        };
      }),
    );
    assert.deepEqual(rows, [
      // (85+72+90+65+40+88)/6 = 73.3: orange band; three at 80 or more, two from 50, one below.
      { initials: 'CO', avatar: 'rgb(244, 114, 182)', name: 'Chiamaka Okafor', work: '5/6', score: '73%', scoreColor: 'rgb(154, 52, 18)', counts: ['1', '2', '3'] },
      { initials: 'TA', avatar: 'rgb(96, 165, 250)', name: 'Tunde Adeyemi', work: '3/4', score: '53%', scoreColor: 'rgb(154, 52, 18)', counts: ['2', '2', '0'] },
      { initials: 'AB', avatar: 'rgb(192, 132, 252)', name: 'Amina Bello', work: '5/5', score: '90%', scoreColor: 'rgb(22, 101, 52)', counts: ['0', '0', '5'] },
      { initials: 'EN', avatar: 'rgb(45, 212, 191)', name: 'Emeka Nwosu', work: '2/3', score: '40%', scoreColor: 'rgb(153, 27, 27)', counts: ['2', '1', '0'] },
      { initials: 'ZI', avatar: 'rgb(251, 191, 36)', name: 'Zainab Ibrahim', work: '3/4', score: '66%', scoreColor: 'rgb(154, 52, 18)', counts: ['1', '2', '1'] },
    ]);
    const headings = await page.locator('thead th').allInnerTexts();
    assert.deepEqual(headings, ['FULL NAME', 'WORK COMPLETED', 'AVERAGE SCORE', 'NEEDING ATTENTION', 'WORKING TOWARDS', 'MASTERED', 'ACTIONS']);

    // Browser mode answers every class with the same overview.
    await page.getByRole('button', { name: 'Class', exact: true }).click();
    await page.getByRole('option', { name: 'JSS1' }).click();
    await page.getByText('Grade average: 71%').waitFor();
    await page.getByRole('button', { name: 'Class', exact: true }).click();
    await page.getByRole('option', { name: 'Pry 5' }).click();
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'teacher-dashboard');
    assert.deepEqual(problems, []);
  });
});

describe('dashboard with the desktop shell', () => {
  it('loads the overview of Pry 5, every student and each student\'s progress', async () => {
    const { page, sent, problems } = await teacherPage(harness, DASHBOARD);
    await row(page, 'Amina Bello').waitFor();
    assert.deepEqual(await sent(), [
      ['get_class_overview', { classLevel: 'Pry 5' }],
      ['get_all_students', {}],
      ['get_student_progress', { studentId: 's1' }],
      ['get_student_progress', { studentId: 's2' }],
      ['get_student_progress', { studentId: 's3' }],
    ]);
    assert.deepEqual(await cells(row(page, 'Tunde Adeyemi')), ['TA\nTunde Adeyemi', '0/0', '0%', '0', '0', '0', '']);
    // 71.5 rounds half up.
    assert.deepEqual((await cells(row(page, 'Amina Bello'))).slice(1, 3), ['1/1', '72%']);
    assert.equal(await text(page, 'section[aria-label="Mastered"]'), '1 50% of class Mastered');
    assert.deepEqual(problems, []);
  });

  it('suspends after the confirmation and shows the row as suspended; cancelling sends nothing', async () => {
    const suspended = STUDENTS.map((s) => (s.id === 's1' ? { ...s, status: 'suspended' } : s));
    const { page, sent } = await teacherPage(harness, { ...DASHBOARD, get_all_students: { sequence: [STUDENTS, suspended] } });
    const chiamaka = row(page, 'Chiamaka Okafor');
    await chiamaka.waitFor();

    const asked = [];
    page.on('dialog', (dialog) => {
      asked.push(dialog.message());
      void (asked.length === 1 ? dialog.dismiss() : dialog.accept());
    });
    await chiamaka.getByRole('button', { name: 'Suspend' }).click();
    await chiamaka.getByRole('button', { name: 'Suspend' }).click();
    await chiamaka.getByText('Suspended').waitFor();
    assert.deepEqual(asked, Array(2).fill('Suspend Chiamaka Okafor? They will no longer be able to log in.'));
    assert.deepEqual(await sent('set_student_status'), [['set_student_status', { studentId: 's1', status: 'suspended' }]]);
    assert.equal(await chiamaka.evaluate((tr) => getComputedStyle(tr).opacity), '0.55');
    assert.equal(await chiamaka.getByRole('button', { name: 'Reactivate' }).count(), 1);
    assert.equal((await sent('get_all_students')).length, 2, 'the accepted write reloads');
  });

  it('reactivates with its own question; a failed write is logged and nothing reloads', async () => {
    const { page, sent, problems } = await teacherPage(harness, {
      ...DASHBOARD,
      get_all_students: { resolve: [student('s9', 'Ngozi Eze', 'SS1', 'suspended')] },
      set_student_status: { reject: 'database is locked' },
    });
    const ngozi = row(page, 'Ngozi Eze');
    await ngozi.waitFor();
    const asked = [];
    page.on('dialog', (dialog) => {
      asked.push(dialog.message());
      void dialog.accept();
    });
    await ngozi.getByRole('button', { name: 'Reactivate' }).click();
    await page.waitForFunction(() => window.__calls.some((c) => c.name === 'set_student_status'));
    assert.deepEqual(asked, ['Reactivate Ngozi Eze?']);
    assert.deepEqual(await sent('set_student_status'), [['set_student_status', { studentId: 's9', status: 'active' }]]);
    await settled(page);
    assert.equal((await sent('get_all_students')).length, 1);
    assert.deepEqual(problems, ['console error: Failed to update student status: database is locked']);
  });

  it('deletes only after the confirmation, with the sentence of warning', async () => {
    const { page, sent } = await teacherPage(harness, DASHBOARD);
    const tunde = row(page, 'Tunde Adeyemi');
    await tunde.waitFor();
    const asked = [];
    page.on('dialog', (dialog) => {
      asked.push(dialog.message());
      void (asked.length === 1 ? dialog.dismiss() : dialog.accept());
    });
    await tunde.getByRole('button', { name: 'Delete Tunde Adeyemi' }).click();
    assert.deepEqual(await sent('delete_student'), []);
    await tunde.getByRole('button', { name: 'Delete Tunde Adeyemi' }).click();
    await page.waitForFunction(() => window.__calls.filter((c) => c.name === 'get_all_students').length === 2);
    assert.deepEqual(asked, Array(2).fill('Delete Tunde Adeyemi and all their data? This cannot be undone.'));
    assert.deepEqual(await sent('delete_student'), [['delete_student', { studentId: 's2' }]]);
  });

  it('edits a name and class: an empty name is refused, a failure is shown unchanged, a save reloads', async () => {
    const { page, sent, script } = await teacherPage(harness, { ...DASHBOARD, update_student: { reject: 'no such column: full_nam' } });
    const amina = row(page, 'Amina Bello');
    await amina.waitFor();
    await amina.getByRole('button', { name: 'Edit name / class' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit Student' });
    const name = dialog.getByLabel('Full Name');
    assert.equal(await name.inputValue(), 'Amina Bello');
    assert.equal(await dialog.getByLabel('Class (change to upgrade)').innerText(), 'Pry 6');

    await name.fill('   ');
    await dialog.getByRole('button', { name: 'Save Changes' }).click();
    assert.equal(await dialog.getByRole('alert').textContent(), 'Name cannot be empty.');
    assert.deepEqual(await sent('update_student'), []);

    await name.fill('  Amina Bello-Musa ');
    await dialog.getByLabel('Class (change to upgrade)').click();
    await dialog.getByRole('option', { name: 'JSS1' }).click();
    await dialog.getByRole('button', { name: 'Save Changes' }).click();
    await dialog.getByRole('alert').getByText('no such column: full_nam').waitFor();

    await script('update_student', { resolve: null });
    await dialog.getByRole('button', { name: 'Save Changes' }).click();
    await dialog.waitFor({ state: 'detached' });
    const update = { studentId: 's3', fullName: 'Amina Bello-Musa', classLevel: 'JSS1' };
    assert.deepEqual(await sent('update_student'), [['update_student', update], ['update_student', update]]);
    await page.waitForFunction(() => window.__calls.filter((c) => c.name === 'get_all_students').length === 2);

    // Cancel closes without a word to the program.
    await amina.getByRole('button', { name: 'Edit name / class' }).click();
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await dialog.waitFor({ state: 'detached' });
    assert.equal((await sent('update_student')).length, 2);
  });

  it('shows only the newer class\'s figures when an older overview reply arrives last', async () => {
    const { page, settle, held } = await teacherPage(harness, { ...DASHBOARD, get_class_overview: { hold: true } });
    await page.waitForFunction(() => window.__held.get_class_overview?.length === 1);
    await page.getByRole('button', { name: 'Class', exact: true }).click();
    await page.getByRole('option', { name: 'JSS1' }).click();
    await page.waitForFunction(() => window.__held.get_class_overview?.length === 2);
    assert.deepEqual(await held('get_class_overview'), [{ classLevel: 'Pry 5' }, { classLevel: 'JSS1' }]);

    await settle('get_class_overview', 1, overview({ total_students: 1, average_score: 40, total_work_assigned: 12 }));
    await page.getByText('Total students: 1').waitFor();
    await settle('get_class_overview', 0, overview({ total_students: 2, average_score: 90, total_work_assigned: 8 }));
    // Everything the old reply would change has been done.
    await settled(page);
    const card = (await page.locator('section').filter({ hasText: 'Overall Class Score' }).innerText()).replace(/\s+/g, ' ');
    assert.equal(card, 'Overall Class Score 40% Grade average: 42% Work Assigned 12 Total students: 1');
    assert.equal(await page.locator('.animate-pulse').count(), 0, 'the newer load has ended');
  });

  it('bad replies: nulls read 0, an empty school and a failing overview show the empty table', async () => {
    const nulls = await teacherPage(harness, {
      ...DASHBOARD,
      get_class_overview: { resolve: { total_students: null, average_score: null, mastered_count: null } },
      get_all_students: { resolve: [student('s1', null, null)] },
      get_student_progress: { resolve: [{ status: 'completed', score: null, mastery_level: null }, null] },
    });
    await nulls.page.locator('tbody tr td').nth(1).getByText('1/2').waitFor();
    assert.equal(await text(nulls.page, 'section[aria-label="Needs Attention"]'), '0 0% of class Needs Attention');
    assert.match(await nulls.page.locator('section').filter({ hasText: 'Overall Class Score' }).innerText(), /0%\s+Grade average: 0%/);
    assert.deepEqual(nulls.problems, []);

    const empty = await teacherPage(harness, { ...DASHBOARD, get_all_students: { resolve: [] } });
    await empty.page.getByRole('cell', { name: 'No students found.' }).waitFor();
    assert.equal(await empty.page.getByRole('cell', { name: 'No students found.' }).getAttribute('colspan'), '7');

    const failing = await teacherPage(harness, { ...DASHBOARD, get_class_overview: { reject: 'poisoned lock: another task failed inside' } });
    await failing.page.getByRole('cell', { name: 'No students found.' }).waitFor();
    assert.equal(await text(failing.page, 'section[aria-label="Mastered"]'), '0 0% of class Mastered');
    assert.deepEqual(failing.problems, ['console error: Failed to load dashboard data: poisoned lock: another task failed inside']);
  });
});

describe('the table at the window\u2019s sizes', () => {
  // Names as long as a school's register holds them, a suspended student's with its badge.
  const NAMES = [
    ['s1', 'Oluwaseun Adebayo-Ogunleye Chukwuemeka'],
    ['s2', 'Chiamaka Okafor'],
    ['s3', 'Nnamdi Ikechukwu Oluwadamilare Eze', 'suspended'],
    ['s4', 'Ada Obi'],
  ];
  const students = NAMES.map(([id, name, status]) => student(id, name, 'JSS1', status));

  for (const [width, height] of [[900, 600], [1024, 700], [1280, 800]]) {
    it(`at ${width} × ${height} every name shows in full and every column, Actions too, lies within the card`, async () => {
      const { page, problems } = await teacherPage(harness, {
        ...DASHBOARD,
        get_all_students: { resolve: students },
        get_student_progress: { resolve: [progress('x', 'maths-jss1-t1', 'completed', 100, 'mastered')] },
      }, '/dashboard', { viewport: { width, height } });
      await page.locator('tbody tr[aria-rowindex]').nth(NAMES.length - 1).waitFor();
      await page.evaluate(() => document.fonts.ready);
      assert.deepEqual(await page.evaluate(tableFaults), []);
      await screenshot(page, `teacher-dashboard-table-${width}x${height}`);
      assert.deepEqual(problems, []);
    });
  }
});

describe('dashboard of a school of 2,000 students', () => {
  const many = Array.from({ length: 2000 }, (_, i) =>
    student(`s${i}`, `Student ${String(i).padStart(4, '0')} Surname`, ['Pry 5', 'JSS1', 'SS3'][i % 3]));
  const rows = Object.fromEntries(many.map((s, i) => [s.id, Array.from({ length: 6 }, (_, n) =>
    progress(s.id, `topic-${n}`, n % 3 ? 'completed' : 'in_progress', (i * 7 + n * 13) % 101,
      ['mastered', 'working_towards', 'needs_attention'][n % 3]))]));

  // The timings are reported beside the aims, not enforced: they depend on the machine, and a busy CI
  // machine must not fail the build. What makes them possible is enforced: the table keeps only the rows
  // in view in the document, however many students there are.
  it('renders 2,000 students (aim: under 500 ms) keeping only the rows in view in the document', async (t) => {
    const { page } = await teacherPage(harness, {
      ...DASHBOARD,
      get_all_students: { resolve: many },
      get_student_progress: { lookup: { arg: 'studentId', values: rows } },
    }, '/dashboard', {
      // The moment the table of 2,000 has rows in the document, and the end of the frame that paints them.
      init: () => new MutationObserver((_, observer) => {
        if (!document.querySelector('table[aria-rowcount="2001"] tr[aria-rowindex]')) return;
        observer.disconnect();
        window.__rowsAt = performance.now();
        requestAnimationFrame(() => setTimeout(() => (window.__paintedAt = performance.now())));
      }).observe(document, { childList: true, subtree: true }),
    });
    await page.waitForFunction(() => window.__paintedAt, null, { timeout: 30_000 });
    // Every reply is at hand at once, so this is the interface's own time.
    const [rowsAt, render] = await page.evaluate(() =>
      [window.__rowsAt, window.__paintedAt].map((at) => Math.round(at - window.__firstAt.get_class_overview)));
    t.diagnostic(`2,000 students, from the first command to the painted table: ${render} ms (aim 500); ` +
      `rows in the document at ${rowsAt} ms`);

    // Scroll down 100 px a frame (6,000 px a second, a brisk flick of the wheel), timing the frames and
    // counting the rows in the document.
    const scroll = await page.evaluate(async () => {
      const frames = [];
      let mostRows = 0;
      await new Promise((done) => {
        let last;
        const step = (now) => {
          if (last !== undefined) frames.push(now - last);
          last = now;
          mostRows = Math.max(mostRows, document.querySelectorAll('tbody tr').length);
          if (frames.length === 150) return done();
          scrollBy(0, 100);
          requestAnimationFrame(step);
        };
        requestAnimationFrame(step);
      });
      frames.sort((a, b) => a - b);
      const at = (q) => Math.round(frames[Math.floor(frames.length * q)]);
      return { p50: at(0.5), p95: at(0.95), max: Math.round(frames.at(-1)), mostRows };
    });
    t.diagnostic(`scrolling 150 frames: median ${scroll.p50} ms, 95th percentile ${scroll.p95} ms, longest ${scroll.max} ms ` +
      `(aim: no frame over 50 ms); at most ${scroll.mostRows} rows in the document`);
    assert.ok(scroll.mostRows < 200, `${scroll.mostRows} rows in the document`);

    // The last student is there at the bottom, in the colour of its place.
    await page.evaluate(() => scrollTo(0, document.documentElement.scrollHeight));
    const last = page.locator('tbody tr[aria-rowindex="2001"]');
    assert.equal(await last.locator('td').first().innerText(), 'S1\nStudent 1999 Surname');
    assert.equal(await last.locator('span[aria-hidden]').evaluate((e) => getComputedStyle(e).backgroundColor), 'rgb(251, 113, 133)');
  });
});
