import { Bell, BookOpen, ClipboardCheck, House, TrendingUp, User } from 'lucide-react';
import { useAuthStore } from '@/stores/auth-store';
import { HeaderBar, IconButton, type NavItem } from './HeaderBar';
import { MenuItem, UserMenu } from './UserMenu';

export const STUDENT_NAV: NavItem[] = [
  { label: 'Home', to: '/student', exact: true, icon: <House size={16} /> },
  { label: 'My Subjects', to: '/student/subjects', icon: <BookOpen size={16} /> },
  { label: 'Quizzes', to: '/student/quizzes', icon: <ClipboardCheck size={16} /> },
  { label: 'My Progress', to: '/student/progress', icon: <TrendingUp size={16} /> },
];

/** The first piece of a name split at single spaces; "Student" when that piece is empty. */
export function firstName(fullName: string | undefined): string {
  return (fullName ?? '').split(' ')[0] || 'Student';
}

export function StudentHeader() {
  const fullName = useAuthStore((s) => s.user?.full_name ?? '');

  return (
    <HeaderBar items={STUDENT_NAV}>
      <IconButton label="Notifications">
        <Bell size={20} />
      </IconButton>
      <UserMenu
        triggerLabel="Account"
        trigger={
          <>
            <span className="flex size-9 items-center justify-center rounded-full bg-gradient-to-br from-accent/80 to-accent text-white shadow-sm">
              <User size={18} />
            </span>
            <span className="hidden pr-2 text-sm font-medium text-text-primary sm:inline">{firstName(fullName)}</span>
          </>
        }
        name={fullName}
        roleLabel="Student"
      >
        {() => <MenuItem icon={<User size={16} />}>Profile</MenuItem>}
      </UserMenu>
    </HeaderBar>
  );
}
