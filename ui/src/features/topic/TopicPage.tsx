import { useParams } from 'react-router-dom';
import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

export function TopicPage() {
  const { subjectId, topicId } = useParams();
  return <ScreenPlaceholder title={`Topic ${topicId} of ${subjectId}`} padded />;
}
