import { useState } from 'react';
import { Bell, Heart, Library, Settings, User, UserPlus } from 'lucide-react';
import { useNavigate } from 'react-router-dom';
import { useAuthStore } from '@/stores/auth-store';
import { useSettingsStore } from '@/stores/settings-store';
import { HeaderBar, IconButton, type NavItem } from './HeaderBar';
import { SettingsModal } from './SettingsModal';
import { MenuItem, UserMenu } from './UserMenu';

export const TEACHER_NAV: NavItem[] = [
  { label: 'Dashboard', to: '/dashboard', exact: true },
  { label: 'Prepare', to: '/prepare' },
  { label: 'Teach', to: '/teach' },
  { label: 'Assess', to: '/assess' },
  { label: 'Monitor', to: '/monitor' },
];

export function TeacherHeader() {
  const fullName = useAuthStore((s) => s.user?.full_name);
  const storedKey = useSettingsStore((s) => s.claudeApiKey);
  const navigate = useNavigate();
  const [settingsOpen, setSettingsOpen] = useState(false);
  // The dialog's key field and its "shown" flag live as long as the header, so
  // closing the dialog keeps unsaved edits. Until the teacher types, the field
  // follows the stored key, which arrives from the database after sign-in.
  const [editedKey, setEditedKey] = useState<string | null>(null);
  const [keyShown, setKeyShown] = useState(false);

  return (
    <>
      <HeaderBar items={TEACHER_NAV}>
        <IconButton label="Favourites">
          <Heart size={20} />
        </IconButton>
        <IconButton label="Notifications">
          <Bell size={20} />
          <span className="absolute right-1 top-1 flex size-4 items-center justify-center rounded-full bg-card-coral text-[10px] font-bold leading-none text-white">
            3
          </span>
        </IconButton>
        <UserMenu
          triggerLabel="Account"
          trigger={
            <span className="flex size-9 items-center justify-center rounded-full bg-gradient-to-br from-primary-light to-primary text-white shadow-sm">
              <User size={18} />
            </span>
          }
          name={fullName || 'Teacher'}
          roleLabel="Teacher"
        >
          {(close) => (
            <>
              <MenuItem icon={<User size={16} />}>Profile</MenuItem>
              <MenuItem
                icon={<UserPlus size={16} />}
                onClick={() => {
                  navigate('/enroll');
                  close();
                }}
              >
                Enroll Students
              </MenuItem>
              <MenuItem
                icon={<Library size={16} />}
                onClick={() => {
                  navigate('/curriculum-library');
                  close();
                }}
              >
                Curriculum Library
              </MenuItem>
              <MenuItem
                icon={<Settings size={16} />}
                onClick={() => {
                  setSettingsOpen(true);
                  close();
                }}
              >
                Settings
              </MenuItem>
            </>
          )}
        </UserMenu>
      </HeaderBar>
      {settingsOpen && (
        <SettingsModal
          typedKey={editedKey ?? storedKey}
          onTypedKeyChange={setEditedKey}
          keyShown={keyShown}
          onKeyShownChange={setKeyShown}
          onClose={() => setSettingsOpen(false)}
        />
      )}
    </>
  );
}
