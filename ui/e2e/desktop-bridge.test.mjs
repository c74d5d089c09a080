// The built interface as the desktop shell runs it: a scripted bridge object
// exists before the page's script loads, records each call and answers from a
// table.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { TEACHER_USER as TEACHER, settled, signIn, startHarness } from './harness.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

const settingsOf = (values) => ({
  get_setting: { lookup: { arg: 'key', values } },
  set_setting: { resolve: null },
});

describe('with the desktop shell', () => {
  it('"Sign In" sends login {username, password}; a rejected call shows the fixed failure', async () => {
    const { page, calls } = await harness.newPage({ bridge: { login: { reject: 'poisoned lock: another task failed inside' } } });
    await page.goto(`${harness.url}/login`);
    await page.getByRole('heading', { name: 'Welcome Back' }).waitFor();
    // In the desktop program the demo accounts are real: their passwords stay hidden.
    assert.equal(await page.getByText('Demo Credentials:').count(), 0);
    await signIn(page, 'Teacher ', 'mentor4821');
    assert.equal(await page.getByRole('alert').textContent(), 'Login failed. Please try again.');
    assert.deepEqual(await calls(), [{ name: 'login', args: { username: 'Teacher ', password: 'mentor4821' } }]);
    assert.equal(await page.getByRole('button', { name: 'Sign In' }).isEnabled(), true);
  });

  it('empty fields send nothing; while a sign-in is pending, Enter sends nothing more', async () => {
    const { page, calls } = await harness.newPage({ bridge: { login: { pending: true } } });
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'teacher', '');
    assert.deepEqual(await calls(), []);
    await signIn(page, 'teacher', 'mentor4821');
    const busy = page.getByRole('button', { name: 'Signing in...' });
    await busy.waitFor();
    assert.equal(await busy.isDisabled(), true);
    await page.waitForFunction(() => window.__calls.length === 1);
    await page.getByLabel('Password', { exact: true }).press('Enter');
    await page.getByLabel('Username').press('Enter');
    await settled(page);
    assert.equal((await calls()).length, 1);
  });

  it('a refused sign-in shows the service message unchanged', async () => {
    const message = 'This account has been suspended. Please contact your teacher.';
    const reply = { user: { ...TEACHER, id: '', username: '', full_name: '', role: '', created_at: '' }, success: false, message };
    const { page } = await harness.newPage({ bridge: { login: { resolve: reply } } });
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'amina', 'pupil07465');
    assert.equal(await page.getByRole('alert').textContent(), message);
  });

  it('a teacher sign-up sends register with classLevel null', async () => {
    const bridge = {
      register: { resolve: { user: { ...TEACHER, username: 'newteacher', full_name: 'New Teacher' }, success: true, message: 'Account created successfully' } },
      ...settingsOf({}),
    };
    const { page, calls } = await harness.newPage({ bridge });
    await page.goto(`${harness.url}/signup`);
    await page.getByLabel('Full Name').fill('New Teacher');
    await page.getByLabel('Username').fill('NewTeacher');
    await page.getByRole('button', { name: 'I am a' }).click();
    await page.getByRole('option', { name: 'Teacher' }).click();
    assert.equal(await page.getByRole('button', { name: 'Class' }).count(), 0);
    await page.getByLabel('Password', { exact: true }).fill('secret1');
    await page.getByLabel('Confirm Password').fill('secret1');
    await page.getByRole('button', { name: 'Create Account' }).click();
    await page.waitForURL('**/dashboard');
    const [register] = await calls();
    assert.deepEqual(register, {
      name: 'register',
      args: { username: 'newteacher', password: 'secret1', fullName: 'New Teacher', role: 'teacher', classLevel: null },
    });
  });

  it('a failed registration shows the fixed failure', async () => {
    const { page } = await harness.newPage({ bridge: { register: { reject: 'UNIQUE constraint failed: users.username' } } });
    await page.goto(`${harness.url}/signup`);
    await page.getByLabel('Full Name').fill('Ada');
    await page.getByLabel('Username').fill('ada');
    await page.getByLabel('Password', { exact: true }).fill('secret1');
    await page.getByLabel('Confirm Password').fill('secret1');
    await page.getByRole('button', { name: 'Create Account' }).click();
    assert.equal(await page.getByRole('alert').textContent(), 'Registration failed. Please try again.');
  });

  it('the settings dialog shows the stored key and saves it only through set_setting', async () => {
    const bridge = { login: { resolve: { user: TEACHER, success: true, message: 'Login successful' } }, ...settingsOf({ claude_api_key: 'sk-ant-stored', school_name: 'Hilltop Academy' }) };
    const { page, calls } = await harness.newPage({ bridge });
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'teacher', 'mentor4821');
    await page.waitForURL('**/dashboard');
    await page.getByRole('button', { name: 'Account' }).click();
    await page.getByRole('menuitem', { name: 'Settings' }).click();
    const field = page.getByLabel('Claude API Key (optional)');
    assert.equal(await field.inputValue(), 'sk-ant-stored');
    assert.equal(await field.getAttribute('type'), 'password');
    await page.getByText('Online Claude backend configured').waitFor();

    await field.fill('sk-ant-new');
    await page.getByRole('button', { name: 'Save Settings' }).click();
    await page.getByRole('button', { name: 'Saved!' }).waitFor();
    // The dashboard behind the dialog asks for its own records; only the settings calls matter here.
    const sent = (await calls()).filter(({ name }) => /^(login|get_setting|set_setting)$/.test(name)).map(({ name, args }) => [name, args]);
    assert.deepEqual(sent, [
      ['login', { username: 'teacher', password: 'mentor4821' }],
      ['get_setting', { key: 'claude_api_key' }],
      ['get_setting', { key: 'school_name' }],
      ['set_setting', { key: 'claude_api_key', value: 'sk-ant-new' }],
    ]);
    const stored = await page.evaluate(() => JSON.stringify({ ...localStorage }));
    assert.equal(stored.includes('sk-ant'), false);
  });
});
