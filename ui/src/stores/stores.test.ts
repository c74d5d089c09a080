// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

beforeEach(() => {
  localStorage.clear();
  vi.resetModules();
});

afterEach(() => {
  delete window.__ORVANE__;
});

const stored = (key: string) => JSON.parse(localStorage.getItem(key) ?? 'null');

describe('useAuthStore', () => {
  it('starts signed out and removes the old "orvane-auth" entry at load', async () => {
    localStorage.setItem('orvane-auth', '{"state":{"isLoggedIn":true},"version":0}');
    const { useAuthStore } = await import('./auth-store');
    expect(localStorage.getItem('orvane-auth')).toBeNull();
    expect(useAuthStore.getState()).toMatchObject({ user: null, isLoggedIn: false });
  });

  it('signs in and out, and answers the role queries', async () => {
    const { useAuthStore } = await import('./auth-store');
    const user = { id: 'u', username: 'teacher', full_name: 'T', role: 'teacher', student_id: null, created_at: '' };
    useAuthStore.getState().login(user);
    expect(useAuthStore.getState()).toMatchObject({ user, isLoggedIn: true });
    expect(useAuthStore.getState().isTeacher()).toBe(true);
    expect(useAuthStore.getState().isStudent()).toBe(false);
    useAuthStore.getState().logout();
    expect(useAuthStore.getState()).toMatchObject({ user: null, isLoggedIn: false });
    expect(useAuthStore.getState().isTeacher()).toBe(false);
    expect(localStorage.length).toBe(0);
  });

  it.each([
    [false, 'teacher', null],
    [true, 'teacher', 'teacher'],
    [true, 'student', 'student'],
    [true, 'admin', null],
    [true, '', null],
  ])('signed in %s with role "%s" draws the routes of %s', async (isLoggedIn, role, expected) => {
    const { signedInRole } = await import('./auth-store');
    const user = { id: 'u', username: 'x', full_name: 'X', role, student_id: null, created_at: '' };
    expect(signedInRole({ isLoggedIn, user })).toBe(expected);
  });
});

describe('useTtsSettingsStore', () => {
  it('writes the compact stored form on every change', async () => {
    const { useTtsSettingsStore } = await import('./tts-settings-store');
    expect(localStorage.getItem('orvane-tts-settings')).toBeNull();
    useTtsSettingsStore.getState().setRate('+5%');
    expect(localStorage.getItem('orvane-tts-settings')).toBe('{"state":{"rate":"+5%","pitch":"0%"},"version":0}');
  });

  it.each([
    ['stored fields replace the defaults one by one', '{"state":{"rate":"-15%"},"version":0}', '-15%', '0%'],
    ['another version is not applied', '{"state":{"rate":"-15%","pitch":"5%"},"version":1}', '-5%', '0%'],
    ['a field of the wrong type is skipped', '{"state":{"rate":5,"pitch":"2%"},"version":0}', '-5%', '2%'],
    ['unreadable text leaves the defaults', 'not json', '-5%', '0%'],
  ])('%s', async (_label, text, rate, pitch) => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    localStorage.setItem('orvane-tts-settings', text);
    const { useTtsSettingsStore } = await import('./tts-settings-store');
    expect(useTtsSettingsStore.getState()).toMatchObject({ rate, pitch });
    expect(error).not.toHaveBeenCalled();
    expect(localStorage.getItem('orvane-tts-settings')).toBe(text);
  });
});

describe('useSettingsStore', () => {
  function shellWith(settings: Record<string, string | null>, fail?: string) {
    const invoke = vi.fn(async (name: string, args: Record<string, unknown>) => {
      if (fail) throw fail;
      if (name === 'get_setting') return settings[args.key as string] ?? null;
      return null;
    });
    window.__ORVANE__ = { invoke };
    return invoke;
  }

  it('loads the key and the school name from the database', async () => {
    const invoke = shellWith({ claude_api_key: 'sk-ant-1', school_name: 'Hilltop' });
    const { useSettingsStore } = await import('./settings-store');
    await useSettingsStore.getState().loadSettings();
    expect(useSettingsStore.getState()).toMatchObject({ claudeApiKey: 'sk-ant-1', schoolName: 'Hilltop', isLoaded: true });
    expect(invoke.mock.calls.map((call) => call[1])).toEqual([{ key: 'claude_api_key' }, { key: 'school_name' }]);
  });

  it('takes an empty school name as the default', async () => {
    shellWith({ claude_api_key: null, school_name: '' });
    const { useSettingsStore } = await import('./settings-store');
    await useSettingsStore.getState().loadSettings();
    expect(useSettingsStore.getState()).toMatchObject({ claudeApiKey: '', schoolName: 'Orvane Demo School', isLoaded: true });
  });

  it('a failed load keeps the stored values and still counts as loaded', async () => {
    localStorage.setItem('orvane-settings', '{"state":{"schoolName":"Kept","isLoaded":false},"version":0}');
    shellWith({}, 'database is locked');
    const { useSettingsStore } = await import('./settings-store');
    await useSettingsStore.getState().loadSettings();
    expect(useSettingsStore.getState()).toMatchObject({ schoolName: 'Kept', isLoaded: true });
  });

  it('never keeps the online service key in local storage', async () => {
    localStorage.setItem('orvane-settings', '{"state":{"claudeApiKey":"sk-old","schoolName":"S","isLoaded":true},"version":0}');
    const invoke = shellWith({});
    const { useSettingsStore } = await import('./settings-store');
    expect(useSettingsStore.getState().claudeApiKey).toBe('');
    await useSettingsStore.getState().setClaudeApiKey('sk-ant-new');
    expect(invoke).toHaveBeenLastCalledWith('set_setting', { key: 'claude_api_key', value: 'sk-ant-new' });
    expect(useSettingsStore.getState().claudeApiKey).toBe('sk-ant-new');
    expect(stored('orvane-settings')).toEqual({ state: { schoolName: 'S', isLoaded: true }, version: 0 });
    expect(localStorage.getItem('orvane-settings')).not.toContain('sk-');
  });

  it('a failed write keeps the new value and is not reported', async () => {
    shellWith({}, 'disk I/O error');
    const { useSettingsStore } = await import('./settings-store');
    await expect(useSettingsStore.getState().setSchoolName('New School')).resolves.toBeUndefined();
    expect(useSettingsStore.getState().schoolName).toBe('New School');
    expect(stored('orvane-settings').state.schoolName).toBe('New School');
  });
});
