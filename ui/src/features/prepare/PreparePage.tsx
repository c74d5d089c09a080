import { useParams } from 'react-router-dom';
import { PrepareHome } from './components/PrepareHome';
import { SubjectTopics } from './components/SubjectTopics';

/** The subject grid at /prepare, one subject's topics at /prepare/:subjectId. */
export function PreparePage() {
  const { subjectId } = useParams();
  return subjectId === undefined ? <PrepareHome /> : <SubjectTopics key={subjectId} subjectId={subjectId} />;
}
