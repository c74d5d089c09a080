import { Navigate } from 'react-router-dom';
import { signedInRole, useAuthStore } from '@/stores/auth-store';

/** Shows nothing: sends the visitor to their home screen, or to sign-in. */
export function RoleRedirect() {
  const role = useAuthStore(signedInRole);
  const to = role === 'student' ? '/student' : role === 'teacher' ? '/dashboard' : '/login';
  return <Navigate to={to} replace />;
}
