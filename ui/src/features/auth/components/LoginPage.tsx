import { useEffect, useState, type FormEvent } from 'react';
import { GraduationCap, Lock, LogIn, User } from 'lucide-react';
import { Link } from 'react-router-dom';
import { Button } from '@/components/ui/Button';
import { login } from '@/lib/bridge/commands';
import { DEMO_STUDENT_PASSWORD, DEMO_TEACHER_PASSWORD, SAMPLE_STUDENTS } from '@/lib/bridge/sample-data';
import { inDesktopShell } from '@/lib/bridge/shell';
import { useAuthStore } from '@/stores/auth-store';
import { AuthField, RevealButton } from './AuthField';
import { AuthScreen, CardTitle, ErrorBox } from './AuthScreen';
import { useSignIn } from '../use-sign-in';

export const LOGIN_FAILED = 'Login failed. Please try again.';

const DEMO_STUDENT_USERNAME = SAMPLE_STUDENTS[0].full_name.split(' ')[0].toLowerCase();

export function LoginPage() {
  const storeLogout = useAuthStore((s) => s.logout);
  const [username, setUsername] = useState('');
  const [password, setPassword] = useState('');
  const [passwordShown, setPasswordShown] = useState(false);
  const { error, busy, signIn } = useSignIn(LOGIN_FAILED);

  // Nobody is signed in while the sign-in form shows.
  useEffect(() => {
    storeLogout();
  }, [storeLogout]);

  const submit = (event: FormEvent) => {
    event.preventDefault();
    // The user name goes exactly as typed: sign-in is case-sensitive.
    void signIn(() => login(username, password));
  };

  return (
    <AuthScreen tagline="AI-Powered Teaching Assistant">
      <CardTitle icon={<GraduationCap size={22} />}>Welcome Back</CardTitle>
      <form onSubmit={submit} className="space-y-4">
        <AuthField
          label="Username"
          value={username}
          onChange={setUsername}
          icon={<User size={18} />}
          placeholder="Enter your username"
          autoComplete="username"
          autoCapitalize="none"
          spellCheck={false}
          required
        />
        <AuthField
          label="Password"
          type={passwordShown ? 'text' : 'password'}
          value={password}
          onChange={setPassword}
          icon={<Lock size={18} />}
          trailing={<RevealButton shown={passwordShown} onToggle={() => setPasswordShown((s) => !s)} />}
          placeholder="Enter your password"
          autoComplete="current-password"
          required
        />
        <ErrorBox message={error} />
        <Button type="submit" fullWidth disabled={busy} className="py-3 shadow-sm">
          <LogIn size={18} />
          {busy ? 'Signing in...' : 'Sign In'}
        </Button>
      </form>

      <p className="mt-6 text-center text-sm text-text-secondary">
        Don't have an account?{' '}
        <Link to="/signup" className="font-semibold text-primary hover:text-primary-dark hover:underline">
          Sign Up
        </Link>
      </p>

      {/* In the desktop program these are real accounts: their passwords are not shown there. */}
      {!inDesktopShell && (
        <div className="mt-6 rounded-lg border border-border bg-gray-50 p-4 text-sm">
          <p className="mb-2 font-semibold text-text-primary">Demo Credentials:</p>
          <div className="grid grid-cols-2 gap-3 text-text-secondary">
            <p>
              <span className="block font-bold text-text-primary">Teacher:</span>
              <span className="font-mono text-xs">teacher / {DEMO_TEACHER_PASSWORD}</span>
            </p>
            <p>
              <span className="block font-bold text-text-primary">Student:</span>
              <span className="font-mono text-xs">
                {DEMO_STUDENT_USERNAME} / {DEMO_STUDENT_PASSWORD}
              </span>
            </p>
          </div>
        </div>
      )}
    </AuthScreen>
  );
}
