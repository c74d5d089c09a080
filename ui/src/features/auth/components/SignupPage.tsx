import { useState, type FormEvent } from 'react';
import { BookOpen, GraduationCap, Lock, User, UserPlus } from 'lucide-react';
import { Link } from 'react-router-dom';
import { Button } from '@/components/ui/Button';
import { CLASS_LEVEL_OPTIONS } from '@/components/ui/class-levels';
import { Dropdown, type DropdownOption } from '@/components/ui/Dropdown';
import { register } from '@/lib/bridge/commands';
import { AuthField, RevealButton } from './AuthField';
import { AuthScreen, CardTitle, ErrorBox } from './AuthScreen';
import { normaliseUsername, signupProblem } from '../signup-rules';
import { useSignIn } from '../use-sign-in';

export const REGISTRATION_FAILED = 'Registration failed. Please try again.';

const ROLE_OPTIONS: DropdownOption[] = [
  { label: 'Student', value: 'student' },
  { label: 'Teacher', value: 'teacher' },
];

export function SignupPage() {
  const [fullName, setFullName] = useState('');
  const [username, setUsername] = useState('');
  const [password, setPassword] = useState('');
  const [confirmation, setConfirmation] = useState('');
  const [role, setRole] = useState('student');
  const [classLevel, setClassLevel] = useState('Pry 5');
  const [passwordShown, setPasswordShown] = useState(false);
  const { error, busy, signIn } = useSignIn(REGISTRATION_FAILED);

  const submit = (event: FormEvent) => {
    event.preventDefault();
    void signIn(
      () => register({ username, password, fullName, role, classLevel: role === 'student' ? classLevel : null }),
      signupProblem(password, confirmation),
    );
  };

  return (
    <AuthScreen tagline="Create your account">
      <CardTitle icon={<BookOpen size={22} />}>Sign Up</CardTitle>
      <form onSubmit={submit} className="space-y-4">
        <AuthField
          label="Full Name"
          value={fullName}
          onChange={setFullName}
          icon={<User size={18} />}
          placeholder="Enter your full name"
          autoComplete="name"
          required
        />
        <AuthField
          label="Username"
          value={username}
          onChange={(typed) => setUsername(normaliseUsername(typed))}
          placeholder="Choose a username"
          autoComplete="username"
          autoCapitalize="none"
          spellCheck={false}
          required
        />
        <div className={role === 'student' ? 'grid grid-cols-2 gap-3' : undefined}>
          <div>
            <span className="mb-1.5 block text-sm font-medium text-text-primary">
              I am a
            </span>
            <Dropdown options={ROLE_OPTIONS} value={role} onChange={setRole} aria-label="I am a" />
          </div>
          {role === 'student' && (
            <div>
              <span className="mb-1.5 block text-sm font-medium text-text-primary">Class</span>
              <Dropdown
                options={CLASS_LEVEL_OPTIONS}
                value={classLevel}
                onChange={setClassLevel}
                icon={<GraduationCap size={16} />}
                aria-label="Class"
              />
            </div>
          )}
        </div>
        <AuthField
          label="Password"
          type={passwordShown ? 'text' : 'password'}
          value={password}
          onChange={setPassword}
          icon={<Lock size={18} />}
          trailing={<RevealButton shown={passwordShown} onToggle={() => setPasswordShown((s) => !s)} />}
          placeholder="Create a password (min 6 chars)"
          autoComplete="new-password"
          required
        />
        <AuthField
          label="Confirm Password"
          type="password"
          value={confirmation}
          onChange={setConfirmation}
          icon={<Lock size={18} />}
          placeholder="Confirm your password"
          autoComplete="new-password"
          required
        />
        <ErrorBox message={error} />
        <Button type="submit" fullWidth disabled={busy} className="py-3 shadow-sm">
          <UserPlus size={18} />
          {busy ? 'Creating account...' : 'Create Account'}
        </Button>
      </form>

      <p className="mt-6 text-center text-sm text-text-secondary">
        Already have an account?{' '}
        <Link to="/login" className="font-semibold text-primary hover:text-primary-dark hover:underline">
          Sign In
        </Link>
      </p>
    </AuthScreen>
  );
}
