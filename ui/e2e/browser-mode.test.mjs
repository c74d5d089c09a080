// The built interface in an ordinary browser: no desktop shell, sample data.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { screenshot, signIn, startHarness } from './harness.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

describe('browser mode', () => {
  it('a signed-out visit to a student page ends on the sign-in screen', async () => {
    const { page, problems } = await harness.newPage();
    await page.goto(`${harness.url}/student/subjects`);
    await page.getByRole('heading', { name: 'Welcome Back' }).waitFor();
    assert.equal(new URL(page.url()).pathname, '/login');
    await page.getByText('Demo Credentials:').waitFor();
    // The typeface comes from the app's own files, allowed by the policy.
    await page.evaluate(() => document.fonts.ready);
    assert.equal(await page.evaluate(() => document.fonts.check('600 16px Inter')), true);
    await screenshot(page, 'sign-in');
    assert.deepEqual(problems, []);
  });

  it('a teacher signs in and lands on the dashboard with "Dashboard" highlighted', async () => {
    const { page, problems } = await harness.newPage();
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'teacher', 'mentor4821');
    await page.waitForURL('**/dashboard');
    const highlighted = page.getByRole('navigation', { name: 'Main' }).first().locator('[aria-current="page"]');
    assert.equal(await highlighted.textContent(), 'Dashboard');
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'teacher-layout');

    await page.getByRole('button', { name: 'Account' }).click();
    await page.getByRole('menu').getByText('Mrs. Folake Adebayo').waitFor();
    await screenshot(page, 'teacher-menu');
    await page.getByRole('menuitem', { name: 'Settings' }).click();
    await page.getByRole('dialog').getByText('Running offline on the local model (default)').waitFor();
    await screenshot(page, 'settings-dialog');

    await page.getByRole('button', { name: 'Close' }).click();
    await page.getByRole('button', { name: 'Account' }).click();
    await page.getByRole('menuitem', { name: 'Sign out' }).click();
    await page.waitForURL('**/login');
    assert.deepEqual(problems, []);
  });

  it('a wrong password shows "Incorrect password" and an unknown name "User not found"', async () => {
    const { page } = await harness.newPage();
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'teacher', 'wrong-password');
    assert.equal(await page.getByRole('alert').textContent(), 'Incorrect password');
    await signIn(page, 'headmaster', 'mentor4821');
    await page.getByRole('alert').getByText('User not found').waitFor();
    assert.equal(new URL(page.url()).pathname, '/login');
  });

  it('a student signs in to the student layout', async () => {
    const { page, problems } = await harness.newPage();
    await page.goto(`${harness.url}/`);
    await signIn(page, 'chiamaka', 'pupil07465');
    await page.waitForURL('**/student');
    await page.getByRole('button', { name: 'Account' }).getByText('Chiamaka').waitFor();
    await screenshot(page, 'student-layout');
    assert.deepEqual(problems, []);
  });

  it('the speed buttons persist "orvane-tts-settings" across a reload', async () => {
    const { page } = await harness.newPage();
    const openSettings = async () => {
      await signIn(page, 'teacher', 'mentor4821');
      await page.waitForURL('**/dashboard');
      await page.getByRole('button', { name: 'Account' }).click();
      await page.getByRole('menuitem', { name: 'Settings' }).click();
    };
    await page.goto(`${harness.url}/login`);
    await openSettings();
    assert.equal(await page.getByRole('button', { name: 'Normal' }).getAttribute('aria-pressed'), 'true');
    await page.getByRole('button', { name: 'Fast' }).click();
    const stored = () => page.evaluate(() => localStorage.getItem('orvane-tts-settings'));
    assert.equal(await stored(), '{"state":{"rate":"+5%","pitch":"0%"},"version":0}');

    await page.reload();
    // A reload signs out: the visitor starts again at sign-in.
    await page.getByRole('heading', { name: 'Welcome Back' }).waitFor();
    assert.equal(new URL(page.url()).pathname, '/login');
    await openSettings();
    assert.equal(await page.getByRole('button', { name: 'Fast' }).getAttribute('aria-pressed'), 'true');
    assert.equal(await stored(), '{"state":{"rate":"+5%","pitch":"0%"},"version":0}');
  });

  // The unit tests check the address table and the role gate against stand-in screens; here every
  // address opens its whole screen.
  for (const [role, user, password, home, screens] of [
    ['teacher', 'teacher', 'mentor4821', '/dashboard', [
      ['/prepare', 'Prepare Lessons'],
      ['/prepare/lesson-planner', 'Create Lesson Plan'],
      ['/prepare/maths-jss2', 'Mathematics'],
      ['/monitor', 'Student Monitoring'],
      ['/teach', 'Teach a Class'],
      ['/enroll', 'Enroll Students'],
      ['/classroom', 'Teach a Class'],
      ['/assess', 'Assessments'],
      ['/assess/custom', 'Mathematics · Custom Quiz'],
      ['/curriculum', 'Curriculum Planner'],
      ['/curriculum/p1', 'Plan not found.'],
      ['/curriculum-library', 'Curriculum Library'],
      ['/dashboard', 'Dashboard'],
    ]],
    ['student', 'chiamaka', 'pupil07465', '/student', [
      ['/student/subjects', 'My Subjects'],
      ['/assess/custom', 'Mathematics · Custom Quiz'],
      ['/student/quizzes', 'Quizzes'],
      ['/student/progress', 'My Progress'],
      ['/student/subjects/maths-jss2/topics/maths-jss2-t4', 'Linear Equations'],
      ['/student', 'Welcome back, Chiamaka!'],
    ]],
  ]) {
    it(`each ${role} address opens its screen`, async () => {
      const { page, problems } = await harness.newPage();
      await page.goto(`${harness.url}/login`);
      await signIn(page, user, password);
      await page.waitForURL(`**${home}`);
      for (const [path, heading] of screens) {
        // Moving inside the page: loading an address anew would sign out.
        await page.evaluate((to) => {
          history.pushState(null, '', to);
          dispatchEvent(new PopStateEvent('popstate'));
        }, path);
        await page.getByRole('heading', { level: 1, name: heading, exact: true }).waitFor();
        assert.equal(new URL(page.url()).pathname, path);
      }
      assert.deepEqual(problems, []);
    });
  }

  it('a new student signs up and lands on the student home', async () => {
    const { page } = await harness.newPage();
    await page.goto(`${harness.url}/signup`);
    await page.getByLabel('Full Name').fill('Ada Obi');
    await page.getByLabel('Username').pressSequentially('Ada Obi');
    assert.equal(await page.getByLabel('Username').inputValue(), 'adaobi');
    await page.getByLabel('Password', { exact: true }).fill('abcde');
    await page.getByLabel('Confirm Password').fill('abcdX');
    await page.getByRole('button', { name: 'Create Account' }).click();
    assert.equal(await page.getByRole('alert').textContent(), 'Passwords do not match');
    await page.getByLabel('Confirm Password').fill('abcde');
    await page.getByRole('button', { name: 'Create Account' }).click();
    await page.getByRole('alert').getByText('Password must be at least 6 characters').waitFor();
    await screenshot(page, 'sign-up');
    await page.getByLabel('Password', { exact: true }).fill('abcdef');
    await page.getByLabel('Confirm Password').fill('abcdef');
    await page.getByRole('button', { name: 'Create Account' }).click();
    await page.waitForURL('**/student');
  });
});
