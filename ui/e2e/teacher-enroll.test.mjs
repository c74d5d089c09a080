// Student enrolment in the built interface: browser mode, and a scripted bridge standing in for the
// desktop shell.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { screenshot, settled, signIn, startHarness } from './harness.mjs';
import { TEACHER, teacherPage } from './teacher-bridge.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

const account = (id, username, full_name, created_at = '2026-03-02 09:15:00') =>
  ({ id, username, full_name, role: 'student', student_id: `s-${id}`, created_at });
const ADA = account('u-ada', 'ada.obi', 'Ada Obi', '2026-03-02T09:15:00.000+00:00');
const settings = (values) => ({ get_setting: { lookup: { arg: 'key', values } } });

async function openEnroll(table) {
  const opened = await teacherPage(harness, { ...settings({ default_student_password: 'pupil07465' }), ...table }, '/enroll');
  await opened.page.getByRole('heading', { name: 'Enroll Students', level: 1 }).waitFor();
  return opened;
}

describe('enrolment with the desktop shell', () => {
  it('typing a name fills the user name; "Enroll Students" sends the batch with the setting\'s password', async () => {
    const { page, sent, problems } = await openEnroll({
      get_all_users: { sequence: [[TEACHER], [ADA, TEACHER]] },
      enroll_students: { resolve: [ADA] },
    });
    await page.getByText('No students enrolled yet.').waitFor();
    const password = page.getByLabel('Default password:');
    await page.waitForFunction(() => document.querySelector('#enroll-default-password').value !== '');
    assert.equal(await password.inputValue(), 'pupil07465');
    assert.deepEqual((await sent('get_setting')).at(-1), ['get_setting', { key: 'default_student_password' }]);

    await page.getByLabel('Full Name').fill('Ada Obi');
    assert.equal(await page.getByLabel('Username').inputValue(), 'ada.obi');
    await page.getByRole('button', { name: 'Enroll Students' }).click();
    await page.getByRole('status').getByText('Successfully enrolled 1 student(s)!').waitFor();
    assert.deepEqual(await sent('enroll_students'), [
      ['enroll_students', { students: [['Ada Obi', 'ada.obi', 'Pry 5']], defaultPassword: 'pupil07465' }],
    ]);

    // The rows start again and the list shows the new student only, not the teacher.
    assert.equal(await page.getByLabel('Full Name').inputValue(), '');
    await page.getByRole('heading', { name: 'Enrolled Students (1)' }).waitFor();
    assert.deepEqual(await page.locator('tbody tr td').allInnerTexts(), ['Ada Obi', '@ada.obi', new Date(ADA.created_at).toLocaleDateString('en-US'), '']);
    assert.deepEqual(problems, []);
    await screenshot(page, 'teacher-enroll');
  });

  it('refuses a short password or a batch without names, sending nothing; a failure keeps the rows', async () => {
    const { page, sent } = await openEnroll({
      ...settings({}),
      get_all_users: { resolve: [] },
      enroll_students: { reject: 'UNIQUE constraint failed: users.username' },
    });
    await page.getByText('No students enrolled yet.').waitFor();
    const alert = page.getByRole('alert');
    // Without the setting the field starts empty.
    assert.equal(await page.getByLabel('Default password:').inputValue(), '');
    await page.getByRole('button', { name: 'Enroll Students' }).click();
    assert.equal(await alert.textContent(), 'Please fill in at least one student');

    await page.getByLabel('Full Name').fill('Ngozi Eze');
    await page.getByLabel('Username').fill('');
    await page.getByRole('button', { name: 'Add another student' }).click();
    await page.getByLabel('Full Name').nth(1).fill('Bayo Ade');
    await page.getByRole('button', { name: 'Class', exact: true }).nth(1).click();
    await page.getByRole('option', { name: 'SS2', exact: true }).click();
    await page.getByLabel('Default password:').fill('abc12');
    await page.getByRole('button', { name: 'Enroll Students' }).click();
    assert.equal(await alert.textContent(), 'Password must be at least 6 characters');
    assert.deepEqual(await sent('enroll_students'), []);

    await page.getByLabel('Default password:').fill('abc123');
    await page.getByRole('button', { name: 'Enroll Students' }).click();
    await alert.getByText('Failed to enroll students. Please try again.').waitFor();
    // The row without a user name is left out.
    assert.deepEqual(await sent('enroll_students'), [
      ['enroll_students', { students: [['Bayo Ade', 'bayo.ade', 'SS2']], defaultPassword: 'abc123' }],
    ]);
    assert.equal(await page.getByLabel('Full Name').nth(1).inputValue(), 'Bayo Ade');
    assert.equal(await page.getByRole('button', { name: 'Remove this row' }).count(), 2);
  });

  it('removes an account only after the confirmation, then reloads the list', async () => {
    const { page, sent, problems } = await openEnroll({
      get_all_users: { sequence: [[ADA, TEACHER], [TEACHER]] },
      delete_user: { resolve: null },
    });
    const asked = [];
    page.on('dialog', (dialog) => {
      asked.push(dialog.message());
      void (asked.length === 1 ? dialog.dismiss() : dialog.accept());
    });
    await page.getByRole('button', { name: 'Remove Ada Obi' }).click();
    assert.deepEqual(await sent('delete_user'), []);
    await page.getByRole('button', { name: 'Remove Ada Obi' }).click();
    await page.getByText('No students enrolled yet.').waitFor();
    assert.deepEqual(asked, Array(2).fill('Remove Ada Obi from the system?'));
    assert.deepEqual(await sent('delete_user'), [['delete_user', { userId: 'u-ada' }]]);
    assert.deepEqual(problems, []);
  });

  it('a failing list or removal is written to the console only', async () => {
    const list = await openEnroll({ get_all_users: { reject: 'disk I/O error' } });
    await list.page.getByText('No students enrolled yet.').waitFor();
    assert.deepEqual(list.problems, ['console error: Failed to load users: disk I/O error']);

    const { page, problems } = await openEnroll({ get_all_users: { resolve: [ADA] }, delete_user: { reject: 'database is locked' } });
    page.on('dialog', (dialog) => void dialog.accept());
    await page.getByRole('button', { name: 'Remove Ada Obi' }).click();
    await page.waitForFunction(() => window.__calls.some((c) => c.name === 'delete_user'));
    await settled(page);
    assert.equal((await page.evaluate(() => window.__calls.filter((c) => c.name === 'get_all_users'))).length, 1);
    assert.deepEqual(problems, ['console error: Failed to delete user: database is locked']);
  });
});

describe('enrolment in browser mode', () => {
  it('offers the demo password, lists no one, and enrols nobody', async () => {
    const { page, problems } = await harness.newPage();
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'teacher', 'mentor4821');
    await page.waitForURL('**/dashboard');
    await page.getByRole('button', { name: 'Account' }).click();
    await page.getByRole('menuitem', { name: 'Enroll Students' }).click();
    await page.getByText('No students enrolled yet.').waitFor();
    assert.equal(await page.getByRole('heading', { name: 'Enrolled Students (0)' }).count(), 1);
    await page.waitForFunction(() => document.querySelector('#enroll-default-password').value === 'pupil07465');
    await page.getByLabel('Full Name').fill('Ada Obi');
    await page.getByRole('button', { name: 'Enroll Students' }).click();
    await page.getByText('Successfully enrolled 0 student(s)!').waitFor();
    assert.deepEqual(problems, []);
  });
});
