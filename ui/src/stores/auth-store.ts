import { create } from 'zustand';
import type { User } from '@/lib/types';

// Who is signed in, kept in memory only: every start and every reload of the
// page begins signed out.

export interface AuthState {
  user: User | null;
  isLoggedIn: boolean;
  login: (user: User) => void;
  logout: () => void;
  isTeacher: () => boolean;
  isStudent: () => boolean;
}

/** An older version of the interface kept the signed-in user here. */
const LEGACY_AUTH_KEY = 'orvane-auth';

try {
  localStorage.removeItem(LEGACY_AUTH_KEY);
} catch {
  // Storage may be unavailable; then there is nothing to remove either.
}

export const useAuthStore = create<AuthState>()((set, get) => ({
  user: null,
  isLoggedIn: false,
  login: (user) => set({ user, isLoggedIn: true }),
  logout: () => set({ user: null, isLoggedIn: false }),
  isTeacher: () => get().user?.role === 'teacher',
  isStudent: () => get().user?.role === 'student',
}));

export type SignedInRole = 'teacher' | 'student';

/**
 * The role the routes are drawn for, or null when signed out. A user whose role
 * is neither "teacher" nor "student" has no screens and counts as signed out.
 */
export function signedInRole(state: Pick<AuthState, 'user' | 'isLoggedIn'>): SignedInRole | null {
  if (!state.isLoggedIn) return null;
  const role = state.user?.role;
  return role === 'teacher' || role === 'student' ? role : null;
}

export function homePathFor(role: string | undefined): '/dashboard' | '/student' {
  return role === 'teacher' ? '/dashboard' : '/student';
}
