// The demo teacher's dashboard in the real window: the seeded school's five students with the figures
// of their stored progress, a row action that reaches the database, and the table read whole in a window
// at its smallest size.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { tableFaults } from '../../ui/e2e/fixtures/table-fits.mjs';
import { invoke, makeHome, openWindow, saveScreenshot, signIn, sql } from './lib/app.mjs';

// The table as the teacher sees it: name, work completed, average score and the three counts.
const TABLE = `return [...document.querySelectorAll('tbody tr[aria-rowindex]')].map((tr) =>
  [...tr.querySelectorAll('td')].slice(0, 6).map((td) => td.innerText.replace(/\\s+/g, ' ').trim()));`;

describe('the demo teacher\'s dashboard', () => {
  let home;
  let window;
  before(async () => {
    home = await makeHome();
    window = await openWindow(home);
    // Progress as students' work would store it, and one suspended student.
    for (const [studentId, topicId, score, status] of [
      ['s1', 'maths-pry5-t1', 85, 'completed'],
      ['s1', 'maths-pry5-t2', 45, 'in_progress'],
      ['s3', 'maths-pry6-t1', 72, 'completed'],
    ]) {
      assert.deepEqual(await invoke(window, 'update_student_progress', { studentId, topicId, score, status }), { value: null });
    }
    assert.deepEqual(await invoke(window, 'set_student_status', { studentId: 's4', status: 'suspended' }), { value: null });
  });
  after(async () => {
    await window?.close();
    await home?.cleanup();
  });

  it('shows the seeded school\'s five students with the figures of their stored progress', async () => {
    await signIn(window, 'teacher', 'mentor4821');
    await window.waitFor(`return location.pathname === '/dashboard' &&
      document.querySelectorAll('tbody tr[aria-rowindex]').length === 5 && !document.querySelector('.animate-pulse');`,
    { what: 'the dashboard with five students', timeout: 20000 });

    // The students as the database holds them, in the order of their names.
    const students = sql(home, 'SELECT full_name FROM students ORDER BY full_name');
    assert.deepEqual(students.map((s) => s.full_name), ['Amina Bello', 'Chiamaka Okafor', 'Emeka Nwosu', 'Tunde Adeyemi', 'Zainab Ibrahim']);
    assert.deepEqual(await window.execute(TABLE), [
      ['AB Amina Bello', '1/1', '72%', '0', '1', '0'],
      ['CO Chiamaka Okafor', '1/2', '65%', '1', '0', '1'],
      ['EN Emeka Nwosu Suspended', '0/0', '0%', '0', '0', '0'],
      ['TA Tunde Adeyemi', '0/0', '0%', '0', '0', '0'],
      ['ZI Zainab Ibrahim', '0/0', '0%', '0', '0', '0'],
    ]);

    // Pry 5 (Chiamaka and Tunde): the mean of Chiamaka's two scores, and the topics of Pry 5's subjects.
    const [{ topics }] = sql(home, "SELECT COUNT(*) AS topics FROM topics JOIN subjects ON subjects.id = topics.subject_id WHERE subjects.class_level = 'Pry 5'");
    assert.ok(topics > 0);
    const card = await window.execute(`return [...document.querySelectorAll('section')].map((s) => s.innerText.replace(/\\s+/g, ' ').trim())
      .filter((t) => /Overall Class Score|of class/.test(t));`);
    assert.deepEqual(card, [
      `Overall Class Score 65% Grade average: 68% Work Assigned ${topics} Total students: 2`,
      '1 50% of class Mastered',
      '0 0% of class Working Towards',
      '1 50% of class Needs Attention',
    ]);
    await saveScreenshot(window, 'window-dashboard');
  });

  it('reactivates a student after the window\'s own confirmation, in the database', async () => {
    await window.click(await window.find('tbody tr[aria-rowindex="4"] button[aria-label="Reactivate"]'));
    assert.equal(await window.cmd('GET', '/alert/text'), 'Reactivate Emeka Nwosu?');
    await window.cmd('POST', '/alert/accept', {});
    await window.waitFor(`return !document.querySelector('tbody tr[aria-rowindex="4"]').innerText.includes('Suspended');`,
      { what: 'the reloaded row' });
    assert.deepEqual(sql(home, "SELECT status FROM students WHERE id = 's4'"), [{ status: 'active' }]);
  });

  it('at the window\u2019s smallest size, 900 × 600, shows every name in full and every column within the card', async () => {
    // A name as long as a school's register holds, and a window made as small as it may be.
    const long = 'Oluwaseun Adebayo-Ogunleye Chukwuemeka';
    assert.deepEqual(await invoke(window, 'update_student', { studentId: 's2', fullName: long, classLevel: 'Pry 5' }), { value: null });
    await window.cmd('POST', '/window/rect', { width: 900, height: 600 });
    await window.waitFor('return innerWidth === 900 && innerHeight === 600;', { what: 'the window at 900 × 600' });
    // To another screen and back: the dashboard loads again.
    await window.click(await window.find('nav a[href="/prepare"]'));
    await window.waitFor(`return location.pathname === '/prepare';`, { what: 'the preparation screen' });
    await window.click(await window.find('nav a[href="/dashboard"]'));
    await window.waitFor(`return [...document.querySelectorAll('tbody tr[aria-rowindex]')].some((tr) => tr.innerText.includes(${JSON.stringify(long)}))
      && !document.querySelector('.animate-pulse');`, { what: 'the dashboard with the long name' });
    await window.executeAsync('document.fonts.ready.then(() => arguments[arguments.length - 1]());');
    assert.deepEqual(await window.execute(`return (${tableFaults})();`), []);
    await window.execute(`document.querySelector('table').closest('section').scrollIntoView();`);
    await saveScreenshot(window, 'window-dashboard-900x600');
  });
});

