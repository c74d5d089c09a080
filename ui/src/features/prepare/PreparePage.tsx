import { useParams } from 'react-router-dom';
import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

/** The subject grid at /prepare, one subject at /prepare/:subjectId. */
export function PreparePage() {
  const { subjectId } = useParams();
  return <ScreenPlaceholder title={subjectId ? 'Prepare: Topics' : 'Prepare'} />;
}
